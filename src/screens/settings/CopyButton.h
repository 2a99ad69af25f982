#pragma once

#include "ui/OrvaneButton.h"

namespace orvane {

// "Copy", which reads "Copied" for two seconds after each copy. Every copy
// starts its own timer; a later copy neither cancels nor extends an earlier one.
class CopyButton : public OrvaneButton {
    Q_OBJECT
public:
    static constexpr int kConfirmationMilliseconds = 2000;

    explicit CopyButton(QWidget* parent = nullptr);

    // Puts the text on the clipboard as plain text and confirms.
    void copy(const QString& text);
};

}  // namespace orvane
