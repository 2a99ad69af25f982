# Precompiled headers: the standard library, JSON, fmt and Qt headers nearly
# every source includes are parsed once per kind of target instead of once per
# source. Targets whose compile flags match reuse one precompiled header.
#
#   orvane_precompile(target KIND)
#
# KIND is CORE (Qt-free code), QT (widgets), CORE_TESTS or QT_TESTS. The first
# target of a kind builds the header; later ones reuse it.
option(ORVANE_PCH "Precompile the heavy third-party headers" ON)

set(ORVANE_PCH_CORE
  <algorithm> <array> <chrono> <cmath> <cstdint> <exception> <filesystem> <fstream>
  <functional> <limits> <map> <memory> <mutex> <optional> <set> <sstream> <stdexcept>
  <string> <string_view> <utility> <vector>
  <fmt/format.h> <nlohmann/json.hpp> <sqlite3.h>)
set(ORVANE_PCH_QT ${ORVANE_PCH_CORE}
  <QAbstractButton> <QApplication> <QHBoxLayout> <QLabel> <QLineEdit> <QPainter>
  <QString> <QTimer> <QVBoxLayout> <QWidget>)
set(ORVANE_PCH_CORE_TESTS ${ORVANE_PCH_CORE} <gmock/gmock.h> <gtest/gtest.h>)
set(ORVANE_PCH_QT_TESTS ${ORVANE_PCH_QT} <QSignalSpy> <QTest> <gtest/gtest.h>)
# Libraries and tests that also link Qt Network build their own copies.
set(ORVANE_PCH_QT_NETWORK ${ORVANE_PCH_QT})
set(ORVANE_PCH_QT_NETWORK_TESTS ${ORVANE_PCH_QT_TESTS})

function(orvane_precompile target kind)
  if(NOT ORVANE_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY ORVANE_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ORVANE_PCH_${kind}})
    set_property(GLOBAL PROPERTY ORVANE_PCH_OWNER_${kind} ${target})
  endif()
endfunction()
