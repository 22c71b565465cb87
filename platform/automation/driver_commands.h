#pragma once
// Extra driver commands that layers above the core add (taps, drags, screenshots), kept
// per Application.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {

class Application;

class DriverCommands {
public:
    // Returns false with `error` set when the command cannot be carried out (exit 2).
    using Handler = std::function<bool(Application&, const std::vector<std::string>& args, std::string& error)>;

    void Add(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
    const Handler* Find(const std::string& name) const {
        auto it = handlers_.find(name);
        return it == handlers_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace tw
