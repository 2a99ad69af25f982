#pragma once

#include <QWidget>

#include "kit/TextStyle.h"

namespace orvane {

// A symbol and a short text in textSecondary, as footers of Today panels show them.
class TodaySymbolLabel : public QWidget {
    Q_OBJECT
public:
    TodaySymbolLabel(const QString& text, const QString& symbol, TextStyle style, QWidget* parent = nullptr);

    QString text() const { return text_; }
    QString symbol() const { return symbol_; }
    // Centre symbol and text as one group when the label is wider than they are.
    void setCentred(bool centred);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QString symbol_;
    bool centred_ = false;
};

}  // namespace orvane
