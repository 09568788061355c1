/*
 * Keeps drawn text pictures in a least-recently-used cache. A list holds the entries by last use
 * and a hash index points into it, so both must change together.
 */
#include "engine/ui/text_engine.h"

#include <functional>

namespace engine {

// The members declared after fonts_ hold references to it or to each other, so their declaration
// order matters.
TextEngine::TextEngine(std::string latinPath, std::string thaiPath)
    : fonts_(std::move(latinPath), std::move(thaiPath)) {}

std::size_t TextEngine::KeyHash::operator()(const TextKey& k) const {
  std::size_t h = std::hash<std::string>()(k.text);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<int>()(k.settings.fontSize));
  mix(std::hash<float>()(k.settings.lineSpacing));
  mix(std::hash<float>()(k.settings.wrapWidth));
  mix(static_cast<std::size_t>(k.align));
  mix(std::hash<int>()(k.maxLines));
  return h;
}

std::shared_ptr<const TextBitmap> TextEngine::Bitmap(const TextKey& key, const TextBlock& block) {
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node without invalidating the iterator held in the index.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->second;
  }
  auto bitmap = std::make_shared<const TextBitmap>(rasterizer_.Draw(block, key.align));
  order_.emplace_front(key, bitmap);
  index_[key] = order_.begin();
  while (order_.size() > kCapacity) {
    // The index goes first, because the key it is erased by lives in the list node.
    index_.erase(order_.back().first);
    order_.pop_back();
  }
  return bitmap;
}

}  // namespace engine
