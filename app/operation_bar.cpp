/*
 * Swaps numeric-entry boxes inside one host widget, which stays in the toolbar throughout.
 */
#include "app/operation_bar.h"

#include <QHBoxLayout>

OperationBar::OperationBar(QWidget* parent) : QToolBar("オペレーション", parent), host_(new QWidget(this))
{
    setObjectName("OperationBar");
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    auto* layout = new QHBoxLayout(host_);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(host_);
}

void OperationBar::ShowBox(int kind)
{
    if (kind == currentKind_) return;
    OperationBox* created = nullptr;
    if (const OperationBoxKind* row = FindOperationBoxKind(kind); row && factory_) {
        created = factory_(*row, row->seed(), host_);
        if (created) {
            host_->layout()->addWidget(created);
            created->ValuesToControls();
        }
    }
    if (box_) {
        box_->ValuesFromControls();
        // Deleting the box also takes it out of the host's layout.
        delete box_;
    }
    box_ = created;
    // A known kind for which no box was made still becomes current, with the bar shown empty; an
    // unknown kind counts as 0.
    currentKind_ = FindOperationBoxKind(kind) ? kind : 0;
    setVisible(currentKind_ != 0);
}

void OperationBar::FocusBox()
{
    if (box_) box_->setFocus();
}
