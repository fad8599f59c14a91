// The parts folder scanned into a tree widget between the events of the
// window: the part of the scan that fits a moment runs at once, so that a
// small folder is listed before its window shows; a larger one goes on in
// short slices while the windows paint, shows its progress after a moment
// and can be cancelled there. The tree shows the folder alone until the scan
// ends, then what was found; a scan cut short says so in the message window.
#pragma once

#include "parts/parts_folder_scan.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

class QProgressDialog;
class QTreeWidget;

// What the message window says of a scan cut short.
inline constexpr char kPartsScanTooDeep[] =
    "部品データフォルダの階層が深すぎるため、深いフォルダの中は一覧にありません。";
inline constexpr char kPartsScanTooManyEntries[] =
    "部品データフォルダの項目が多すぎるため、一覧は途中までです。";
inline constexpr char kPartsScanCancelled[] = "部品データフォルダの検索を中止しました。一覧は途中までです。";

struct PartsScanPacing {
    std::chrono::milliseconds slice{15};           // the scan's share of the time between events
    std::chrono::milliseconds progressAfter{400};  // the moment after which progress shows
};

class PartsTreeScan : public QObject {
    Q_OBJECT
public:
    // Scans `root` into `tree`, which owns the scan: closing its window ends
    // it. `notice` writes into the message window (UTF-8).
    PartsTreeScan(QTreeWidget& tree, const std::filesystem::path& root, bool foldersOnly,
                  std::function<void(const std::string&)> notice, PartsScanPacing pacing = {});

    bool Ended() const { return ended_; }
    // The progress window while it shows.
    QProgressDialog* Progress() const;

signals:
    void ended();

private:
    void RunSlice();
    void ShowProgress();
    void End();

    QTreeWidget& tree_;
    PartsFolderScan scan_;
    std::function<void(const std::string&)> notice_;
    PartsScanPacing pacing_;
    std::chrono::steady_clock::time_point started_;
    QTimer timer_;
    QPointer<QProgressDialog> progress_;
    bool ended_ = false;
};
