#pragma once

#include "ui/OrvanePanel.h"

namespace orvane {

// "Something is loading": a spinner, the title and an optional detail line,
// read by assistive technology as "Loading: " and the title.
class OrvaneLoadingView : public OrvanePanel {
    Q_OBJECT
public:
    explicit OrvaneLoadingView(const QString& title, const QString& message = {}, QWidget* parent = nullptr);
};

}  // namespace orvane
