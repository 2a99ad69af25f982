#pragma once

#include <QAbstractButton>

#include "kit/ButtonAppearance.h"

namespace orvane {

class StateTransition;

// The application's one button look: a cut-corner plate whose colours follow
// a role and the pointer, lifting on hover and sinking when pressed. Only
// the plate reacts to the pointer, never its cut corners.
class OrvaneButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit OrvaneButton(const QString& text, OrvaneButtonRole role = OrvaneButtonRole::primary, bool compact = false,
                          QWidget* parent = nullptr);

    // An icon-only button shows a symbol and carries the text as its tool tip
    // and accessible name.
    void setSymbol(const QString& symbolName);
    // A symbol drawn before the text, which stays visible.
    void setLeadingSymbol(const QString& symbolName);
    // A symbol drawn after the text, such as a disclosure chevron.
    void setTrailingSymbol(const QString& symbolName);

    OrvaneButtonRole role() const { return role_; }
    void setRole(OrvaneButtonRole role);
    bool isCompact() const { return compact_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Force the hover and pressed looks, for renderings without a pointer.
    void setHoverShown(bool hovered);
    void setPressShown(bool pressed);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSizeF labelSize() const;

    OrvaneButtonRole role_;
    bool compact_;
    QString symbol_;
    QString leadingSymbol_;
    QString trailingSymbol_;
    StateTransition* hover_;
    StateTransition* press_;
};

}  // namespace orvane
