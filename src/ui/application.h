// The application's look, set once for every window, panel and dialog.
#pragma once

// Qt's French catalogue, the font families and their substitutes, the window
// style, and what assistive tools are told of the kit's widgets (the announcer
// and its notice, the entry fields, the lists). Call it once the QApplication
// exists and before any widget is built: widgets read their texts, fonts and style
// when they are made. main() and the test and benchmark mains call it; the window adds only
// what it tells assistive tools of itself and of its sidebar. Idempotent.
void install_look();
