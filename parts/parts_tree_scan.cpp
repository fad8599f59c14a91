/*
 * Runs a folder scan on the window's own thread, a slice at each timeout of a zero-interval timer,
 * so that other events are handled in between. The constructor shows the bare root and runs the
 * first slice itself; the timer starts only if that slice did not finish. A scan that runs out and
 * one that is cancelled both go through End(), which fills the tree, posts the notice and emits
 * ended().
 */
#include "parts/parts_tree_scan.h"

#include "parts/parts_tree_items.h"

#include <QProgressDialog>
#include <QTreeWidget>

namespace {

// Steps between looks at the clock.
constexpr std::size_t kStepsPerCheck = 64;

// Null means that the scan was whole and nothing need be said.
const char* CutMessage(PartsScanCut cut)
{
    switch (cut) {
        case PartsScanCut::None:
            return nullptr;
        case PartsScanCut::TooDeep:
            return kPartsScanTooDeep;
        case PartsScanCut::TooManyEntries:
            return kPartsScanTooManyEntries;
        case PartsScanCut::Cancelled:
            return kPartsScanCancelled;
    }
    return nullptr;
}

QString ProgressText(std::size_t items)
{
    return QString::fromUtf8("部品データフォルダを検索しています。（%1 項目）").arg(items);
}

}  // namespace

PartsTreeScan::PartsTreeScan(QTreeWidget& tree, const std::filesystem::path& root, bool foldersOnly,
                             std::function<void(const std::string&)> notice, PartsScanPacing pacing)
    : QObject(&tree),
      tree_(tree),
      scan_(root, foldersOnly),
      notice_(std::move(notice)),
      pacing_(pacing),
      started_(std::chrono::steady_clock::now())
{
    FillPartsTree(tree_, scan_.Tree());
    connect(&timer_, &QTimer::timeout, this, &PartsTreeScan::RunSlice);
    // May already emit ended(), before a caller can connect to it; a caller has to ask Ended() as
    // well.
    RunSlice();
    if (!ended_) timer_.start(0);
}

QProgressDialog* PartsTreeScan::Progress() const
{
    return progress_;
}

void PartsTreeScan::RunSlice()
{
    const auto until = std::chrono::steady_clock::now() + pacing_.slice;
    // The clock is read after the steps, so even a slice of zero gets 64 steps done and the scan
    // moves on.
    do {
        scan_.Step(kStepsPerCheck);
    } while (!scan_.Ended() && std::chrono::steady_clock::now() < until);
    if (scan_.Ended()) {
        End();
        return;
    }
    if (!progress_ && std::chrono::steady_clock::now() - started_ >= pacing_.progressAfter) ShowProgress();
    if (progress_) progress_->setLabelText(ProgressText(scan_.ItemsListed()));
}

void PartsTreeScan::ShowProgress()
{
    // A range of 0 to 0 makes the bar a busy indicator, as the total is not known.
    progress_ = new QProgressDialog(ProgressText(scan_.ItemsListed()), QString::fromUtf8("キャンセル"), 0, 0,
                                    tree_.window());
    progress_->setWindowTitle(QString::fromUtf8("部品データ"));
    progress_->setMinimumDuration(0);
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        scan_.Cancel();
        End();
    });
    progress_->show();
}

void PartsTreeScan::End()
{
    timer_.stop();
    if (progress_) {
        // End() can be running from this dialog's own canceled signal. It is therefore
        // disconnected before it is hidden, and deleted later rather than at once.
        progress_->disconnect(this);
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    FillPartsTree(tree_, scan_.Tree());
    ended_ = true;
    // Posted, so that it follows the prompt that the window's opener writes
    // once the window is made, which may be after the scan has ended.
    if (const char* message = CutMessage(scan_.Cut())) {
        // With `this` as context the notice is dropped if the scan is destroyed before the event
        // loop gets to it.
        QTimer::singleShot(0, this, [this, message] { notice_(message); });
    }
    emit ended();
}
