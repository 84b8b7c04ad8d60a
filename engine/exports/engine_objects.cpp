#include "exports/engine_objects.h"

namespace ExportsFromMP_ns::Private_ns {

EngineObjects& AccessEngineObjects() {
  static EngineObjects objects;
  return objects;
}

}  // namespace ExportsFromMP_ns::Private_ns
