#pragma once

#include <QDialog>

#include "records/content/GameItem.h"

namespace orvane {

class CodexLibraryModel;

// One content item: artwork, members flag, high alchemy, buy limit and its wiki page.
class CodexItemDetailSheet : public QDialog {
    Q_OBJECT
public:
    CodexItemDetailSheet(CodexLibraryModel& model, GameItem item, QWidget* parent = nullptr);

    const GameItem& item() const { return item_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GameItem item_;
};

}  // namespace orvane
