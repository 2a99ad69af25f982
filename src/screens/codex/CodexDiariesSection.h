#pragma once

#include <QWidget>

#include <vector>

#include "features/codex/CodexDiariesContent.h"
#include "foundation/Signal.h"

class QVBoxLayout;

namespace orvane {

class CodexLibraryModel;

// The diaries by region: per diary its title, wiki button, progress bar and
// task rows with their completion boxes and source badges.
class CodexDiariesSection : public QWidget {
    Q_OBJECT
public:
    explicit CodexDiariesSection(CodexLibraryModel& model, QWidget* parent = nullptr);
    ~CodexDiariesSection() override;

    const std::vector<CodexDiaryRegion>& regions() const { return regions_; }

Q_SIGNALS:
    void toggled();

public Q_SLOTS:
    void refresh();

private:
    QWidget* makeCard(const GameDiary& diary, QWidget* parent);

    CodexLibraryModel& model_;
    std::vector<CodexDiaryRegion> regions_;
    QVBoxLayout* column_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
