#pragma once

#include <QWidget>

class QPainter;

#include "kit/ColorToken.h"

namespace orvane {

// The tinted capsule every badge shares: caption text in the primary colour
// on the tint at 0.18 with a 0.66 outline, always at its full natural size.
// Without a symbol it is the badge look for any short label.
class OrvaneBadge : public QWidget {
    Q_OBJECT
public:
    OrvaneBadge(const QString& text, ColorToken tint, const QString& symbol = {}, QWidget* parent = nullptr);

    QString text() const { return text_; }
    ColorToken tint() const { return tint_; }
    // Text after a middle dot, e.g. the age of fresh data.
    void setTrailingText(const QString& trailing);

    QSize sizeHint() const override;

    // The capsule's natural size and drawing, for rows that paint a badge
    // themselves instead of holding one as a child.
    static QSize naturalSize(const QFont& font, const QString& content, bool hasSymbol);
    static void paintCapsule(QPainter& painter, const QRectF& bounds, const QFont& font, const QString& content,
                             ColorToken tint, const QString& symbol, bool dark);
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString content() const;

    QString text_;
    ColorToken tint_;
    QString symbol_;
    QString trailing_;
};

}  // namespace orvane
