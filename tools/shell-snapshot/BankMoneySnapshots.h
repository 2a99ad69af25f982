#pragma once

class QDir;

namespace orvane {

// The Tools tab's bank value tool over three sample captures, and the
// money-making tool with a method sheet open, wide and narrow, in both
// schemes. False when a picture could not be written.
bool renderBankMoneySnapshots(const QDir& out);

}  // namespace orvane
