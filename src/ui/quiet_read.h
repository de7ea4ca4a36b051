// Reading the optional resource files without a word.
#pragma once

#include <QtGlobal>

// While one lives, Qt's messages are dropped (the image readers report a file
// they refuse, such as one above their allocation limit, and Qt may send that to
// the journal) and standard error goes nowhere: libpng prints its errors there
// itself, past Qt. A damaged icon or photo is simply not shown. Single-threaded
// use only, as everything in the program is.
class QuietRead {
public:
    QuietRead();
    ~QuietRead();
    QuietRead(const QuietRead&) = delete;
    QuietRead& operator=(const QuietRead&) = delete;

private:
    QtMessageHandler previous_handler_;
    int saved_stderr_ = -1;
};
