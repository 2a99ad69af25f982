#pragma once

#include <QUrl>

#include <functional>
#include <string_view>

class QWidget;

namespace orvane {

// Opens a content record's source page in the system browser; tests pass their own.
using TeachingLinkOpener = std::function<void(const QUrl&)>;

// The system's URL handler.
TeachingLinkOpener systemTeachingLinkOpener();

// A quiet button with the "arrow.up.right.square" symbol that opens `address`
// through `opener`, or null when the address is not an http(s) one.
QWidget* makeTeachingSourceLink(const QString& label, std::string_view address, const TeachingLinkOpener& opener,
                                QWidget* parent);

}  // namespace orvane
