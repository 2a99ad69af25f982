#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace orvane::testing {

// Sets or clears ORVANE_UNIT_TESTING for one test and puts the old value back.
class UnitTestingFlag {
public:
    explicit UnitTestingFlag(const char* value) : had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value != nullptr) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    ~UnitTestingFlag() {
        if (had_) {
            qputenv(name, old_);
        } else {
            qunsetenv(name);
        }
    }
    UnitTestingFlag(const UnitTestingFlag&) = delete;
    UnitTestingFlag& operator=(const UnitTestingFlag&) = delete;

private:
    static constexpr const char* name = "ORVANE_UNIT_TESTING";
    bool had_;
    QByteArray old_;
};

}  // namespace orvane::testing
