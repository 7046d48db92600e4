#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Template;
class Transform;

// Copies a template, or a live object with its subtree, into the scene (see ObjectCloner for
// what is copied). The copy's root is named "<name>(Clone)". Its components get Awake and
// OnEnable at once, in order, once the whole copy exists; Start comes before their first update.
// Returns the copy's root, or null (and an error logged) when there is no world to put it in.

// At the root of the active scene with the original's world pose.
GameObject* Instantiate(const GameObject& original);
// Under `parent` (null: the scene root) keeping the original's local pose, or with
// `instantiateInWorldSpace` its world pose.
GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace = false);
// At a world position and rotation, under `parent` if given; the copy keeps its local scale.
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

GameObject* Instantiate(const Template& original);
GameObject* Instantiate(const Template& original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

} // namespace engine
