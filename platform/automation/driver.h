#pragma once
// The automation driver: runs a script of commands against an Application, one a line.
// Exit status: 0 done, 1 a failed expectation, 2 a bad script (the line is named).
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tw {

class Application;

class AutomationDriver {
public:
    AutomationDriver(Application& app, std::ostream& out, std::ostream& err);

    int Run(std::istream& script);
    // One command; returns the exit status it asks for (0 to go on), -1 for "quit".
    int Execute(const std::vector<std::string>& words, std::string& error);

private:
    int Frames(long long count);
    int ShowOrHide(const std::vector<std::string>& words, std::string& error);
    int Dump(const std::vector<std::string>& words, std::string& error);
    int Call(const std::vector<std::string>& words, std::string& error);
    int Expect(const std::vector<std::string>& words, std::string& error);
    int Prefs(const std::vector<std::string>& words, std::string& error);
    int Clock(const std::vector<std::string>& words, std::string& error);

    Application& app_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace tw
