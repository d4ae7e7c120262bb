// Puts the library's globals back to the state of a freshly started application, as the
// platform's PfReset does for the platform: the display variables, the host's callback table,
// the GL tables of the level, the colours, the escape and print flags and the screen device's
// cached GL state. The display module's error texts are loaded once.
//
//   void SetUp() override {
//       disptest::resetGlobals();
//       LgDisplayLevel = 15;    // then what the test needs on top
//   }
#pragma once

namespace disptest {

void resetGlobals();

}  // namespace disptest
