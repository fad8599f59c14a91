/*
 * Command ids are turned into their texts and pictures, and the full list of ids is drawn from the
 * same data. Most commands have a row in a constant table, while floors and layers are generated
 * from their number through FloorCommand and LayerCommand. The list and the lookup both walk these
 * two sources, so a new table row reaches both at once. The list is built on first use and then
 * kept; a lookup searches anew and returns its own strings.
 */
#include "resources/command_texts.h"

#include "resources/command_ids.h"

#include <algorithm>

namespace {

// The texts are literals, which lets the table be constexpr; they become std::string only when a
// lookup returns them. A text that a command lacks must be "" and not null, because a std::string
// cannot be made from a null pointer.
struct CommandRow {
    int id;
    // May carry a tab and the name of a key after the caption itself, as the two zoom commands do.
    const char* caption;
    const char* tip;
    const char* prompt;
    CommandIcon icon;
};

using enum CommandIcon;

// Floors and layers are numbered and generated below.
constexpr CommandRow kCommands[] = {
    {kCmdHideTextBox, "", "", "文字入力ＢＯＸを消す。", None},
    {kCmdToolSelect, "選択", "選択", "図形を選んで移動・変形を行います。", Select},
    {kCmdToolRoomRect, "部屋作図 （矩形指定）", "部屋作図 （矩形指定）", "矩形の部屋を作図します。",
     RoomRect},
    {kCmdToolRoomLines, "部屋作図 （直線指定）", "部屋作図 （直線指定）", "直線で囲んで部屋を作図します。",
     RoomLines},
    {kCmdToolPillar, "柱作図", "柱作図", "柱を作図します。", Pillar},
    {kCmdToolWall, "壁作図", "壁作図", "壁を作図します。", Wall},
    {kCmdToolFitting, "建具作図", "建具作図", "ドア・窓などの建具を作図します。", Fitting},
    {kCmdToolStairs, "階段作図", "階段作図", "階段を作図します。", Stairs},
    {kCmdToolEquipment, "設備作図", "設備作図", "キッチン・浴槽などの設備を作図します。", Equipment},
    {kCmdToolParts, "部品データ作図", "部品データ作図", "部品データを配置します。", Parts},
    {kCmdToolGeneral, "汎用機能", "汎用機能", "線・円・文字などの汎用ツールで作図します。", General},
    {kCmdToolDelete, "削除処理", "削除処理", "図形を削除します。", Delete},
    {kCmdAreaTable, "面積表", "面積表", "各階の床面積の表を配置します。", AreaTable},
    {kCmdViewRedraw, "再表示(&R)", "再表示", "図面を描き直します。", Redraw},
    {kCmdViewBase, "基準画面に戻る(&B)", "基準画面に戻る", "基準の倍率と位置に戻します。", BaseView},
    {kCmdViewFitAll, "全体表示(&A)", "全体表示", "図面全体を画面に収めます。", FitAll},
    {kCmdViewZoomIn, "拡大(&+)\tPageUp", "拡大", "表示を拡大します。", ZoomIn},
    {kCmdViewZoomOut, "縮小(&-)\tPageDown", "縮小", "表示を縮小します。", ZoomOut},
    {kCmdViewRangeZoom, "範囲拡大(&Z)", "範囲拡大", "囲んだ範囲を拡大表示します。", RangeZoom},
    {kCmdCadDrawing, "CAD図面化", "CAD図面化", "部屋や壁を線に変換した図面に切り替えます。", CadDrawing},
    {kCmdPlanInfo, "図面情報...", "図面情報", "図面情報の設定を行います。", PlanInfo},
    {kCmdLayerSettings, "レイヤー設定...", "レイヤー設定", "レイヤーと他の階の表示方法を設定します。",
     LayerSettings},
    {kCmdGrid, "グリッド(&G)", "グリッド", "グリッドの表示を切り替えます。", Grid},
    {kCmdGridPitch, "", "", "グリッドの間隔を変更します。", None},
    {kCmdImportDxf, "ＤＸＦファイルを開く...", "", "ＤＸＦ形式のファイルを開き読み込みます。", None},
    {kCmdExportDxf, "ＤＸＦ形式で保存...", "", "現在のデータをＤＸＦ形式で保存します。", None},
    {kCmdImportTrl, "TRLファイルを開く...", "", "TRL(TrellCAD)形式のファイルを開き読み込みます。", None},
    {kCmdExportTrl, "TRL形式で保存...", "", "現在のデータをTRL(TrellCAD)形式で保存します。", None},
    {kCmdImportJwc, "JWＣファイルを開く...", "", "ＪＷＣ形式のファイルを開き読み込みます。", None},
    {kCmdImportJww, "JWWファイルを開く...", "", "ＪＷＷ形式のファイルを開き読み込みます。", None},
    {kCmdExportJww, "JWW形式で保存...", "", "現在のデータをＪＷＷ形式で保存します。", None},
    {kCmdSaveEmf, "EMF形式で保存...", "", "図面を拡張メタファイルで保存します。", None},
    {kCmdSaveImage, "画像で保存...", "", "囲んだ範囲を画像ファイルで保存します。", None},
    {kCmdRegisterParts, "部品データ登録...", "", "選択中の図形を部品ファイルへ登録します。", None},
    {kCmdNumericCancel, "キャンセル", "", "操作を取り消します。", None},
    {kCmdNumericInput, "数値入力...", "", "長さや角度を数値で入力します。", None},
    {kCmdRegisterCancel, "キャンセル", "", "操作を取り消します。", None},
    {kCmdRoomAttributes, "部屋属性 設定(&R)...", "", "部屋の種類・名称・色を設定します。", None},
    {kCmdPillarWallAttributes, "柱・壁属性設定(&E)...", "", "柱の種類・寸法と壁の厚さ・色を設定します。",
     None},
    {kCmdPartsFolder, "部品データ設定...", "", "部品データの格納先フォルダを設定します。", None},
    {kCmdModuleValue, "モジュール値設定...", "", "図面のモジュール値を設定します。", None},
    {kCmdReturnKey, "", "", "入力を確定します。", None},
    {kCmdDeleteKey, "", "", "選択中の図形を削除します。", None},
    {kCmdTabKey, "", "", "次の入力項目に移ります。", None},
    {kCmdZoomOutKey, "", "", "表示を縮小します。", None},
    {kCmdZoomInKey, "", "", "表示を拡大します。", None},
    {kCmdPenSettings, "ペン番号設定...", "", "ペン番号ごとの色と太さを設定します。", None},
    {kCmdEquipmentColours, "設備ペイント色設定...", "", "設備を塗る色を設定します。", None},
    {kCmdSelectAll, "すべて選択", "", "すべての図形を選択します。", None},
    {kCmdZoomInAltKey, "", "", "表示を拡大します。", None},
    {kCmdZoomOutAltKey, "", "", "表示を縮小します。", None},
    {kCmdSelectAllKey, "", "", "すべての図形を選択します。", None},
    {kCmdFileNew, "新規作成(&N)", "新規作成", "新しい図面を作成します。", New},
    {kCmdFileOpen, "開く(&O)...", "開く", "保存した図面を開きます。", Open},
    {kCmdFileSave, "上書き保存(&S)", "上書き保存", "図面を上書き保存します。", Save},
    {kCmdFileSaveAs, "名前を付けて保存(&A)...", "", "図面に名前を付けて保存します。", None},
    {kCmdFilePrintSetup, "プリンタの設定(&R)...", "", "プリンタと用紙を設定します。", None},
    {kCmdFilePrint, "印刷(&P)...", "印刷", "図面を 1/100 で印刷します。", Print},
    {kCmdFilePrintPreview, "印刷プレビュー(&V)", "印刷プレビュー", "印刷される図面を画面で確かめます。",
     Preview},
    {kCmdFileSendMail, "図面送信...", "", "図面を保存してメールに添付します。", None},
    {kCmdFileRecent1, "最近使ったファイル", "", "この図面を開きます。", None},
    {kCmdEditCopy, "クリップボードにコピー", "コピー", "図面をクリップボードにコピーします。", Copy},
    {kCmdEditUndo, "元に戻す", "元に戻す", "直前の操作を元に戻します。", Undo},
    {kCmdAppAbout, "バージョン情報 Quendol2(&A)...", "バージョン情報", "プログラムの情報を表示します。",
     None},
    {kCmdAppExit, "アプリケーションの終了(&X)", "", "Quendol2 を終了します。", None},
};

// Must hold a name for each floor: if the count grew alone, the added entries would be null and
// TextsOfCommand would build a string from null. A fourth floor would also get id 32798, which is
// already layer 1.
const char* const kFloorNames[kFloorCommandCount] = {"１階", "２階", "３階"};

}  // namespace

const std::vector<int>& AllCommandIds()
{
    // The lambda runs once, on the first call, and later calls return the same vector, so the
    // reference stays valid while the program runs.
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const CommandRow& row : kCommands) all.push_back(row.id);
        for (int floor = 0; floor < kFloorCommandCount; ++floor) all.push_back(FloorCommand(floor));
        for (int layer = 0; layer < kLayerCommandCount; ++layer) all.push_back(LayerCommand(layer));
        // The generated ids are appended after the table, whose last row is 57665, so floor 1 with
        // 32795 has to be moved forward. Sorting does not remove duplicates.
        std::sort(all.begin(), all.end());
        return all;
    }();
    return ids;
}

// Tries floors, then layers, then the table, so a table row that used a floor or layer id would
// never be reached.
CommandTexts TextsOfCommand(int commandId)
{
    for (int floor = 0; floor < kFloorCommandCount; ++floor) {
        if (commandId != FloorCommand(floor)) continue;
        const std::string name = kFloorNames[floor];
        // Id 32796 matches floor index 1, so it gets the second name and icon number 2.
        return {name, name, name + "を表示・作図します。", Floor, floor + 1};
    }
    for (int layer = 0; layer < kLayerCommandCount; ++layer) {
        // Comparing through LayerCommand covers both id ranges: 32807 is index 9, shown as layer
        // 10, and 32851 is index 10, shown as layer 11.
        if (commandId != LayerCommand(layer)) continue;
        const std::string name = "レイヤー" + std::to_string(layer + 1);
        return {name, name, name + "に作図します。", Layer, layer + 1};
    }
    // The first row with the id wins. The icon number is left at its default of 0, since these
    // pictures show none.
    for (const CommandRow& row : kCommands)
        if (row.id == commandId) return {row.caption, row.tip, row.prompt, row.icon};
    // An unknown id, such as the 0 of a menu separator, gets empty texts and no icon rather than
    // an error.
    return {};
}
