/*
 * Checks, runs and describes the calls that a scene binds to control events. CheckPersistentCall
 * is used while binding and reports a bad name or argument early; InvokePersistentCall looks the
 * operation up again by name when the event fires. Both go through the target application's
 * operation registry.
 */
#include "platform/ui/ui_event.h"

#include "platform/core/application.h"

namespace tw {

// The header only forward-declares Component, so its templates reach the registry and type name
// through these two functions.
const OperationRegistry& OperationsOf(const Component& target) { return target.app().operations(); }

std::string_view TypeNameOf(const Component& target) { return target.TypeName(); }

bool CheckPersistentCall(const PersistentCall& call, const std::vector<OpArgType>& eventTypes,
                         const std::source_location& where) {
    Component* target = call.target.get();
    if (!target) return false;
    OperationRegistry& operations = target->app().operations();
    const OperationRegistry::Operation* op = operations.Find(call.operation);
    std::string reason;
    // Tested before the lookup result, because OperationName yields an empty string for an
    // unregistered member and there is no name to report.
    if (call.operation.empty())
        reason = "a member of " + std::string(target->TypeName()) + " that is no registered operation";
    else if (!op)
        reason = "unknown operation " + call.operation;
    else if (!OperationRegistry::BelongsTo(*op, *target))
        reason = call.operation + " is not an operation of " + std::string(target->TypeName());
    else if (call.passEventValue)
        OperationRegistry::ArgsFit(*op, eventTypes, &reason);
    else
        OperationRegistry::ArgsFit(*op, call.arguments, &reason);
    // The text in reason decides the outcome, not what ArgsFit returns.
    if (reason.empty()) return true;
    std::string fault = std::string(where.file_name()) + ":" + std::to_string(where.line()) + ": " + reason;
    target->log().Warning("Button binding does not resolve: " + fault);
    operations.NoteBindingFault(std::move(fault));
    return false;
}

bool InvokePersistentCall(const PersistentCall& call, const std::vector<OpValue>& eventValue) {
    Component* target = call.target.get();
    // A target already marked for destruction is skipped even though its reference still resolves.
    if (!target || target->destroyRequested()) return false;
    std::string error;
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
                // An argument holding no value becomes JSON null, which keeps the later arguments
                // at their positions.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                    args.push_back(nullptr);
                else
                    args.push_back(v);
            },
            a);
    out["arguments"] = args;
    if (call.passEventValue) out["passEventValue"] = true;
    return out;
}

}  // namespace tw
