#pragma once

#include <map>

#include "base/image.h"

namespace tessaly {

// Pictures by resource id. The program's registry holds the pictures built into it; tests fill
// their own.
class ResourceRegistry {
  public:
    void Add(int id, Image picture) { pictures_[id] = std::move(picture); }
    // The picture under the id, or an empty picture when there is none.
    const Image& Find(int id) const {
        static const Image kNone;
        const auto it = pictures_.find(id);
        return it == pictures_.end() ? kNone : it->second;
    }
    bool Contains(int id) const { return pictures_.contains(id); }
    std::size_t size() const { return pictures_.size(); }

  private:
    std::map<int, Image> pictures_;
};

}  // namespace tessaly
