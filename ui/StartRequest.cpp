/*
 * Turns the command line into a StartRequest and converts that request to and from bytes.
 * AsksOnlyToPrint scans the raw argv before any parsing, so a help or version request can be
 * answered without a display. ParseCommandLine lets QCommandLineParser handle the options and
 * passes only the positional files to RequestOf. Encode and Decode write and read the data file
 * and then the import list with QDataStream, so both sides must keep that order.
 */
#include "ui/StartRequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>

#include <string_view>

namespace fellstride {

StartRequest RequestOf(const QStringList& files) {
    StartRequest request;
    for (const QString& file : files) {
        // Relative paths are made absolute here, against this start's current folder, because a
        // running instance that receives the request resolves paths against its own folder.
        const QString path = QFileInfo(file).absoluteFilePath();
        if (path.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) {
            request.dataFile = path;
        } else {
            request.imports << path;
        }
    }
    return request;
}

bool AsksOnlyToPrint(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // Everything after "--" is a file name, so a file called "-h" placed after it is not a
        // help request.
        if (argument == "--") {
            return false;
        }
        for (const std::string_view option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (argument == option) {
                return true;
            }
        }
    }
    return false;
}

StartRequest ParseCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("StartRequest", "A personal training log."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("StartRequest",
                                    "A data file (.dat) to open, or GPX, TCX, FIT and CSV "
                                    "files to import into the log."),
        QStringLiteral("[LOG.dat | FILE...]"));
    parser.process(app);
    return RequestOf(parser.positionalArguments());
}

QByteArray Encode(const StartRequest& request) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << request.dataFile << request.imports;
    return bytes;
}

std::optional<StartRequest> Decode(const QByteArray& bytes) {
    StartRequest request;
    QDataStream stream(bytes);
    stream >> request.dataFile >> request.imports;
    if (stream.status() != QDataStream::Ok) {
        return std::nullopt;
    }
    return request;
}

} // namespace fellstride
