/*
 * Checks an address, records it, then opens it: headless runs stop at a log line, web builds use a
 * new tab, and others start xdg-open through SpawnDetached(). An address that fails the check is
 * neither recorded nor opened.
 */
#include "platform/services/url_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "platform/core/application.h"

namespace tw {

bool UrlOpener::LooksLikeUrl(const std::string& url) {
    // scheme ":" rest, the scheme a letter then letters, digits, "+", "-", "."
    const auto colon = url.find(':');
    // Something must stand on both sides of the colon: ":x" and "mailto:" fail.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= url.size()) return false;
    // Keeps out a leading "-", which xdg-open would read as an option.
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // Borrows the strings of argv, which outlive the call, and is built before the fork so the
    // child allocates nothing.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Fork twice: the middle process exits at once, so the program is adopted by init and
    // the game never has to reap it.
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait; only then is it tried again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // The middle process exits 0 once its own fork worked and 1 otherwise.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool UrlOpener::OpenURL(Application& app, const std::string& url) {
    if (!LooksLikeUrl(url)) {
        app.log().Warning("Not opening \"" + url + "\": not a web address");
        return false;
    }
    app.State<UrlOpener>().opened.push_back(url);
    if (app.options().headless) {
        app.log().Info("Open URL: " + url);
        return true;
    }
#ifdef __EMSCRIPTEN__
    if (!OpenInNewTab(url)) {
        app.log().Warning("The browser did not open " + url);
        return false;
    }
    return true;
#endif
    if (!SpawnDetached({"xdg-open", url})) {
        app.log().Warning("Cannot start xdg-open for " + url);
        return false;
    }
    return true;
}

}  // namespace tw
