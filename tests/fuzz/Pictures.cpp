// Keeps every picture that the Frames target's game decodes for the life of the process. The game lets go of the
// pictures that no screen holds whenever it clears memory, as a phone must; here that only made the next input decode
// them again, which took half of its time.

#include <map>
#include <string>
#include <string_view>

#include "Common/Engine.h"
#include "Render/TextureCache.h"

extern "C" engine::Texture*
__real__ZN6engine12TextureCache4loadESt17basic_string_viewIcSt11char_traitsIcEE(engine::TextureCache* cache,
                                                                                std::string_view name);

extern "C" engine::Texture*
__wrap__ZN6engine12TextureCache4loadESt17basic_string_viewIcSt11char_traitsIcEE(engine::TextureCache* cache,
                                                                                std::string_view name) {
    static auto& kept = *new std::map<std::string, Ref<engine::Texture>, std::less<>>;  // as long as the game
    engine::Texture* texture =
        __real__ZN6engine12TextureCache4loadESt17basic_string_viewIcSt11char_traitsIcEE(cache, name);
    if (texture) kept.insert_or_assign(std::string(name), texture);
    return texture;
}
