/*
 * Exports progress to a file, imports it from one, and applies an import confirmed in the game.
 * RunProgressCommand returns an exit status when it handled a request and nullopt when the game
 * should start. Both import routes end in ImportProgress with the same version and date helpers.
 * No lock is taken here, so the caller must already hold the folders.
 */
#include "app/progress_command.h"

#include "gamefiles/progress_import.h"
#include "gamefiles/progress_summary.h"
#include "platform/storage/files.h"

namespace tw {

std::string ProgressGameVersion(const AppOptions& options) {
    // A version given with --app-version replaces the built-in one.
    return options.appVersion.empty() ? TWINKLE_VERSION : options.appVersion;
}

std::string ProgressDate(const AppOptions& options) {
    // --now replaces the system clock here, so such a run stamps the date it was given.
    return FormatIsoLocalTime(options.now ? *options.now : SystemLocalClock().Now());
}

bool ApplyPendingImport(const CommandLine& commandLine, const ProgressArchive& archive, std::ostream& err) {
    const AppOptions& options = commandLine.options;
    const ImportResult result =
        ImportProgress(options.paths, archive, ProgressGameVersion(options), ProgressDate(options));
    if (!result.done) err << "twinkleling: the progress was not imported: " << result.error << "\n";
    return result.done;
}

std::optional<int> RunProgressCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const AppOptions& options = commandLine.options;
    const std::string version = ProgressGameVersion(options);
    const std::string date = ProgressDate(options);
    if (commandLine.exportFile) {
        std::string error;
        const auto bytes = PackProgress(options.paths, version, date, error);
        // Only PackProgress is given the error text. When that is empty, as a failed write alone
        // would leave it, the message ends after the file name.
        if (!bytes || !WriteFileAtomic(*commandLine.exportFile, *bytes)) {
            err << "twinkleling: the progress could not be exported to \"" << *commandLine.exportFile << "\""
                << (error.empty() ? "" : ": " + error) << "\n";
            return 1;
        }
        // The bytes are unpacked again just to describe them. The file is already written, so if
        // this fails the line says "progress" and the status is still 0.
        std::string ignored;
        const auto written = UnpackProgress(*bytes, version, ignored);
        out << "Exported to " << *commandLine.exportFile << ": "
            << (written ? DescribeProgress(SummariseProgress(*written)) : std::string("progress")) << "\n";
        return 0;
    }
    if (commandLine.importFile) {
        std::string error;
        // The archive is read in full before ImportProgress is called, which is why a refusal here
        // can say that nothing was changed. The later failure message makes no such promise.
        const auto archive = ReadProgressFile(*commandLine.importFile, version, error);
        if (!archive) {
            err << "twinkleling: \"" << *commandLine.importFile << "\" was not imported: " << error
                << "; nothing was changed\n";
            return 1;
        }
        const ImportResult result = ImportProgress(options.paths, *archive, version, date);
        if (!result.done) {
            err << "twinkleling: \"" << *commandLine.importFile << "\" was not imported: " << result.error << "\n";
            return 1;
        }
        out << "Imported " << DescribeProgress(SummariseProgress(*archive)) << "\n"
            << "The progress it replaced is kept in " << result.backupFile.string() << "\n";
        return 0;
    }
    // Neither option was given, so main goes on to build the Application.
    return std::nullopt;
}

}  // namespace tw
