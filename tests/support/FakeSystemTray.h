#pragma once

#include <string>
#include <vector>

#include "platform/SystemTray.h"

namespace orvane::testing {

// A tray that keeps what it was asked to show; `choose` stands for the user
// picking a menu line.
class FakeSystemTray final : public SystemTray {
public:
    bool available = true;
    bool shown = false;
    std::string symbol;
    std::string toolTip;
    std::vector<SystemTrayMenuLine> lines;

    bool isAvailable() const override { return available; }
    void show() override { shown = available; }
    void hide() override { shown = false; }
    bool isShown() const override { return shown; }
    void setSymbol(const std::string& name) override { symbol = name; }
    void setToolTip(const std::string& text) override { toolTip = text; }
    void setMenu(const std::vector<SystemTrayMenuLine>& menu) override { lines = menu; }

    void choose(std::size_t position) { lineChosen.emit(position); }
    std::vector<std::string> titles() const {
        std::vector<std::string> result;
        for (const auto& line : lines) {
            result.push_back(line.isSeparator ? "—" : line.title);
        }
        return result;
    }
};

}  // namespace orvane::testing
