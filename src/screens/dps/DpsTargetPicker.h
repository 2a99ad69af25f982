#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "records/dps/GameMonsterStats.h"

class QCompleter;
class QLineEdit;
class QStringListModel;

namespace orvane {

// The calculator's "Target" field: type to search the monsters (bosses first)
// and pick one from the list under the field. Names are shown as plain text.
class DpsTargetPicker : public QWidget {
    Q_OBJECT
public:
    // One hit: the monster's slug and its label.
    using Hit = std::pair<std::string, QString>;
    using Search = std::function<std::vector<Hit>(const QString& query)>;

    DpsTargetPicker(Search search, int labelWidth, QWidget* parent = nullptr);

    // The label of the chosen target, shown while the field is not being typed in.
    void setCurrentLabel(const QString& label);
    QString currentLabel() const { return current_; }

Q_SIGNALS:
    void targetChosen(const QString& slug);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHits(const QString& query);
    void choose(const QString& label);

    Search search_;
    QLineEdit* field_;
    QCompleter* completer_;
    QStringListModel* hits_;
    std::vector<Hit> shown_;
    QString current_;
};

// The picker's hits for a query: the content search's order, bosses first, at most 60.
std::vector<DpsTargetPicker::Hit> dpsTargetHits(const std::vector<GameMonsterStats>& monsters, const QString& query);

}  // namespace orvane
