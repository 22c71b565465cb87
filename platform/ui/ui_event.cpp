/*
 * Runs one wired action on its target through the application's operations, and describes such an
 * action as JSON.
 */
#include "platform/ui/ui_event.h"

#include "platform/core/application.h"

namespace tw {

bool InvokePersistentCall(const PersistentCall& call, const std::vector<OpValue>& eventValue) {
    Component* target = call.target.get();
    if (!target || target->destroyRequested()) return false;
    std::string error;
    // The event's own value replaces the fixed arguments altogether; the two are not joined.
    const auto& args = call.passEventValue ? eventValue : call.arguments;
    if (target->app().operations().Invoke(*target, call.operation, args, &error)) return true;
    target->log().Warning("Button action " + call.operation + " failed: " + error);
    return false;
}

Json DescribePersistentCall(const PersistentCall& call) {
    Json out = Json::object();
    out["target"] = InspectRef(call.target);
    out["operation"] = call.operation;
    Json args = Json::array();
    for (const auto& a : call.arguments)
        std::visit(
            [&](const auto& v) {
                // An argument holding no value becomes a JSON null, so later arguments keep their
                // positions.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                    args.push_back(nullptr);
                else
                    args.push_back(v);
            },
            a);
    out["arguments"] = args;
    // Written only when set; the arguments listed above are then not the ones passed.
    if (call.passEventValue) out["passEventValue"] = true;
    return out;
}

}  // namespace tw
