/*
 * Edits the trainer's keys and its audio switch directly in the user defaults, with no save step.
 * Typing or toggling writes a value at once; a change signal from the defaults leads back through
 * storedChanged() to showStored(), which brings the controls in line with what is stored. The two
 * directions do not feed each other, because text set by code does not emit textEdited and the
 * check box is silenced while it is being set.
 */
#include "practice/DrillKeyBindingsEditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>

#include "features/practice/DrillKeyFieldRule.h"
#include "features/practice/DrillTrainerSettings.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

DrillKeyBindingsEditor::DrillKeyBindingsEditor(UserDefaults& defaults, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent), defaults_(defaults) {
    setObjectName(QStringLiteral("tools.practice.keyBindings"));
    auto* column = contentLayout();
    column->setSpacing(12);
    column->addWidget(new OrvaneSectionHeader(QStringLiteral("Trainer key bindings"),
                                              QStringLiteral("Shared with legacy Jad trainer"), {}, this));
    auto* note = new PlainLabel(
        QStringLiteral("Keys apply while a drill screen is focused. Healers use 4–7; supplies use Q/W/E/R."),
        TextStyle::caption, ColorToken::textSecondary, this);
    note->setWordWrap(true);
    column->addWidget(note);

    auto* fields = new QHBoxLayout;
    fields->setSpacing(16);
    fields->addWidget(keyField(QStringLiteral("Protect Magic"), JadTrainerKeyBindings::magicDefaultsKey, magic_), 0,
                      Qt::AlignVCenter);
    fields->addWidget(keyField(QStringLiteral("Protect Missiles"), JadTrainerKeyBindings::rangedDefaultsKey, ranged_),
                      0, Qt::AlignVCenter);
    fields->addWidget(keyField(QStringLiteral("Overhead off"), JadTrainerKeyBindings::offDefaultsKey, off_), 0,
                      Qt::AlignVCenter);
    fields->addStretch(1);
    column->addLayout(fields);

    audioCues_ = new QCheckBox(QStringLiteral("Audio cues"), this);
    audioCues_->setFont(OrvaneTheme::font(TextStyle::caption));
    column->addWidget(audioCues_);
    // Runs before toggled is connected, so showing the stored state at start-up writes nothing
    // back.
    showStored();
    connect(audioCues_, &QCheckBox::toggled, this,
            [this](bool on) { defaults_.setValue(DrillTrainerSettings::audioCuesKey, on); });

    // A write from another thread is shown once it reaches this one.
    QPointer<DrillKeyBindingsEditor> self(this);
    defaultsChanged_ = defaults_.changed().connect([self](const std::string& key) {
        if (!self) {
            return;
        }
        // A write made on the editor's own thread, its own edits included, is handled at once,
        // inside the setValue() call that caused it.
        if (QThread::currentThread() == self->thread()) {
            self->storedChanged(key);
        } else {
            // The key is captured by value because the signal's reference need not last until the
            // queued call runs. The editor may be gone by then too, hence the second check.
            QMetaObject::invokeMethod(
                self,
                [self, key] {
                    if (self) {
                        self->storedChanged(key);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

QWidget* DrillKeyBindingsEditor::keyField(const QString& title, std::string_view key, QLineEdit*& field) {
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new PlainLabel(title, TextStyle::caption, ColorToken::textSecondary, holder));
    field = new QLineEdit(holder);
    field->setFixedWidth(64);
    field->setPlaceholderText(title);
    field->setAccessibleName(title);
    layout->addWidget(field);
    QLineEdit* const edit = field;
    // Copied because the connection outlives this call, while a string_view does not own its
    // characters.
    const std::string stored(key);
    // textEdited reports the user's edits alone; textChanged would also fire for the setText()
    // calls in edited() and showStored().
    connect(field, &QLineEdit::textEdited, this,
            [this, edit, stored](const QString& text) { edited(edit, stored, text); });
    return holder;
}

void DrillKeyBindingsEditor::edited(QLineEdit* field, std::string_view key, const QString& text) {
    std::string value = text.toStdString();
    // The rule answers a value only when the typed text has to be replaced. The field is corrected
    // before the write, so a showStored() set off by setValue() finds the text in place if the
    // same value is read back.
    if (auto replacement = DrillKeyFieldRule::replacement(value)) {
        value = std::move(*replacement);
        field->setText(toQString(value));
    }
    defaults_.setValue(key, value);
}

void DrillKeyBindingsEditor::showStored() {
    const JadTrainerKeyBindings keys = DrillTrainerSettings::keys(defaults_);
    const auto show = [](QLineEdit* field, const std::string& value) {
        const QString text = toQString(value);
        // Setting even an equal text would move the cursor to the end and clear the undo history
        // while the user is typing.
        if (field->text() != text) {
            field->setText(text);
        }
    };
    show(magic_, keys.magic);
    show(ranged_, keys.ranged);
    show(off_, keys.off);
    const bool on = DrillTrainerSettings::audioCues(defaults_);
    if (audioCues_->isChecked() != on) {
        // Without the blocker, setChecked() would emit toggled and write the value just read back
        // to the defaults.
        const QSignalBlocker quiet(audioCues_);
        audioCues_->setChecked(on);
    }
}

void DrillKeyBindingsEditor::storedChanged(const std::string& key) {
    // Other keys in the same defaults are ignored. A trainer key reloads every control, not just
    // its own, and those already up to date are left alone.
    if (DrillTrainerSettings::isTrainerKey(key)) {
        showStored();
    }
}

}  // namespace orvane
