// Shares textures: those of picture files by path, and those made elsewhere by a numeric key. Main thread only.
#pragma once

#include "Platform/Engine/Image.h"
#include "Platform/Engine/Texture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Engine {

class TextureCache {
public:
    /// Gets null when the file is absent or damaged.
    using Completion = std::function<void(Texture*)>;
    using KeyedTextures = std::unordered_map<uint32_t, RefPtr<Texture>>;

    static TextureCache& Get();

    /// Null when the file is absent or damaged. The search paths apply.
    Texture* Load(std::string_view path);
    /// Decodes on a worker thread. `done` runs on the main thread in a later frame, never inside this call.
    void LoadAsync(std::string_view path, Completion done);
    /// Blocks until the worker is idle, so that the next frame runs every completion.
    void WaitForLoads();

    /// The keyed store. An adding leaves a key that is taken as it is, and answers what the key holds afterwards:
    /// null when the key was free and the pixels were refused.
    Texture* addQVImage(uint32_t key, const void* pixels, size_t length, PixelFormat format, int width, int height);
    Texture* addQVImage(const Image& image, uint32_t key, PixelFormat format);
    Texture* addQVImage(uint32_t key, RefPtr<Texture> texture);
    Texture* GetQVTexture(uint32_t key) const;
    const KeyedTextures& GetKeyed() const { return m_keyed; }

    /// Drops the textures, keyed ones too, that only the cache holds.
    void RemoveUnused();
    /// Drops every texture, abandons the pending loads and joins the worker.
    void Clear();

private:
    TextureCache() = default;
    void Work(std::stop_token stop, unsigned generation);
    void Finish(const std::string& fullPath, const std::optional<Image>& image);

    std::unordered_map<std::string, RefPtr<Texture>> m_files;
    KeyedTextures m_keyed;
    std::unordered_map<std::string, std::vector<Completion>> m_waiting;
    unsigned m_generation = 0;  ///< results from before the last Clear are ignored

    std::mutex m_mutex;
    std::condition_variable_any m_queueChanged;
    std::deque<std::string> m_queue;  ///< the front is being decoded
    std::jthread m_worker;
};

}  // namespace Engine
