// The view of the drawing: the central area of the main window.
#pragma once

#include <QWidget>

class CQuendol2Doc;

class CQuendolView : public QWidget {
    Q_OBJECT
public:
    CQuendolView(CQuendol2Doc& document, QWidget* parent = nullptr);

    CQuendol2Doc& GetDocument() const { return document_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CQuendol2Doc& document_;
};
