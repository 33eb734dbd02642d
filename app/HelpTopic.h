#pragma once
// The help topic: a German HTML page in the "Help" folder beside the program.

#include <QString>

namespace quorlan::app {

/// <folder of the executable>/Help/quorlanINC_To_APT.htm
QString HelpTopicPath();

/// Opens the topic in the desktop's viewer. When the page is missing or no
/// viewer can open it, nothing happens (answer false).
bool ShowHelpTopic();

}  // namespace quorlan::app
