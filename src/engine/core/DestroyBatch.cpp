#include "engine/core/DestroyBatch.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine::detail {
namespace {

using OwnedList = std::vector<std::unique_ptr<GameObject>>;

} // namespace

void DestroyBatch::Add(const GameObject& object) { handles_.push_back(object.handle()); }

void DestroyBatch::Finish(SceneStore& scenes) {
    std::vector<OwnedList*> lists;
    std::size_t leaving = 0;
    for (const ObjectHandle handle : handles_) {
        auto* object = static_cast<GameObject*>(ResolveHandle(handle));
        if (object == nullptr || object->leavingOwner_) continue;
        OwnedList* list = nullptr;
        if (object->parent_ != nullptr) {
            list = &object->parent_->children_;
        } else if (SceneStore::SceneData* scene = scenes.Find(object->sceneId_)) {
            list = &scene->roots;
        }
        if (list == nullptr) continue;
        object->leavingOwner_ = true;
        ++leaving;
        // Objects destroyed together mostly share a list (a scene's roots, a parent's children).
        if (lists.empty() || lists.back() != list) lists.push_back(list);
    }
    handles_.clear();
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());

    // Every list is cut before anything is freed: freeing an object frees its children, and a
    // child may sit in this batch too.
    std::vector<std::unique_ptr<GameObject>> freed;
    freed.reserve(leaving);
    for (OwnedList* list : lists) {
        std::erase_if(*list, [&freed](std::unique_ptr<GameObject>& entry) {
            if (!entry->leavingOwner_) return false;
            entry->parent_ = nullptr;
            entry->sceneId_ = 0;
            freed.push_back(std::move(entry));
            return true;
        });
    }
    freed.clear();
}

} // namespace engine::detail
