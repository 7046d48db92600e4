/*
 * References are written as null, since no surrounding objects are known here.
 */
#include "engine/data/FieldWriter.h"

namespace engine {

Json FieldWriter::WriteObjectReference(const GameObject&) { return nullptr; }

Json FieldWriter::WriteComponentReference(const Component&) { return nullptr; }

} // namespace engine
