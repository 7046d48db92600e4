#pragma once

// Descriptors 0, 1 and 2 that the program was started without (`tankwar 2>&-`, a service manager
// that closes them) are opened on /dev/null before anything else opens a file. Otherwise the
// first files the game opens (a save's temp file, the analytics file) would take those numbers,
// and whatever a library prints to stdout or stderr would land inside a save.
void OpenNullOnClosedStandardStreams();
