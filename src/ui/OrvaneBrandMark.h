#pragma once

#include "ui/ContentObjectIcon.h"

namespace orvane {

// The brand artwork at a given size with a shadow that grows with it.
class OrvaneBrandMark : public ContentObjectIcon {
    Q_OBJECT
public:
    explicit OrvaneBrandMark(double size, QWidget* parent = nullptr);
};

}  // namespace orvane
