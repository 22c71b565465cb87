#pragma once
// Scene builders by name. A builder creates the scene's objects and components; the
// application then runs their creation hooks.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {

class Application;

class SceneRegistry {
public:
    using Builder = std::function<void(Application&)>;

    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    const Builder* Find(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& [name, _] : builders_) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, Builder> builders_;
};

}  // namespace tw
