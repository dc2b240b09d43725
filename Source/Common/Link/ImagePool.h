#pragma once
// Spare data images for scratch use. Every save and load works on a scratch copy of the editor's
// image; taking a kept one is a lock and a pointer move where a fresh one would map and fault in
// the whole image each time.
#include <memory>
#include <mutex>
#include <vector>

#include "Common/Model/SynthData.h"

namespace QorX0 {

class CImagePool {
public:
    struct Giver {
        CImagePool* pool = nullptr;
        void operator()(CHUNK_REMOTESYNTH* image) const {
            if (pool != nullptr)
                pool->Give(image);
            else
                delete image;
        }
    };
    using Image = std::unique_ptr<CHUNK_REMOTESYNTH, Giver>;

    // An image whose bytes are whatever it held last; it goes back to the pool when dropped.
    Image Take() {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_spare.empty()) {
                CHUNK_REMOTESYNTH* image = m_spare.back().release();
                m_spare.pop_back();
                return Image(image, Giver{this});
            }
        }
        return Image(new CHUNK_REMOTESYNTH, Giver{this});
    }

private:
    static constexpr size_t kKept = 4;
    void Give(CHUNK_REMOTESYNTH* image) {
        std::unique_ptr<CHUNK_REMOTESYNTH> owned(image);
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_spare.size() < kKept) m_spare.push_back(std::move(owned));
    }

    std::mutex m_lock;
    std::vector<std::unique_ptr<CHUNK_REMOTESYNTH>> m_spare;
};

}  // namespace QorX0
