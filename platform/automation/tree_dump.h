#pragma once
// The driver's view of objects: one JSON line per object,
// {"path","active","self","components":[{"type","enabled","state":{...}}]}.
#include <ostream>

#include "platform/storage/json.h"

namespace tw {

class Component;
class SceneObject;

Json InspectComponent(const Component& component);
Json DescribeObject(const SceneObject& object);
// The object and everything below it, in tree order.
void DumpTree(const SceneObject& object, std::ostream& out);

}  // namespace tw
