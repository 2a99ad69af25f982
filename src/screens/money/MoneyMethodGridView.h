#pragma once

#include <QListView>

#include <vector>

#include "records/money/RankedMoneyMethod.h"

namespace orvane {

class MoneyMethodCardDelegate;
class MoneyMethodListModel;

// The method cards as one painted list in one to three columns, each card
// as tall as its texts and a row as tall as its tallest card. The page
// scrolls, so the list is as tall as every row and paints only those in
// view. A card opens on a click, Return, Enter or Space; arrows move
// between cards.
class MoneyMethodGridView final : public QListView {
    Q_OBJECT
public:
    explicit MoneyMethodGridView(QWidget* parent = nullptr);

    MoneyMethodListModel* methods() const { return methods_; }
    MoneyMethodCardDelegate* cardDelegate() const { return delegate_; }
    void setMethods(std::vector<RankedMoneyMethod> methods);
    void setColumns(int columns);
    int columns() const;
    // Where row's Wiki button sits in the viewport.
    QRect wikiRect(int row) const;

Q_SIGNALS:
    void methodChosen(int row);
    void wikiRequested(const QString& title, const QString& url);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fit();

    MoneyMethodListModel* methods_;
    MoneyMethodCardDelegate* delegate_;
    int columns_ = 1;
    int fittedWidth_ = -1;
};

}  // namespace orvane
