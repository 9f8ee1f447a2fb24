#pragma once

// What the program's command line asks for: a data file to open and files to
// import. A second start hands the same request to the running window.

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace fellstride {

struct StartRequest {
    QString dataFile;    // a log to open; empty: the one "DataFile" names
    QStringList imports; // GPX, TCX, FIT and CSV files to import into it

    bool IsEmpty() const { return dataFile.isEmpty() && imports.isEmpty(); }
};

// Sorts the files given into the request, each as an absolute path: a ".dat"
// file is a log to open (the last one given wins), any other file is imported.
StartRequest RequestOf(const QStringList& files);

// True when the arguments ask for help or the version, which needs no display.
bool AsksOnlyToPrint(int argc, const char* const* argv);

// Parses the program's arguments; --help, --help-all and --version print and
// end the program there, and an unknown option ends it with a message.
StartRequest ParseCommandLine(const QCoreApplication& app);

// The request as bytes, for handing it to another instance, and back; nullopt
// for bytes that hold no whole request.
QByteArray Encode(const StartRequest& request);
std::optional<StartRequest> Decode(const QByteArray& bytes);

} // namespace fellstride
