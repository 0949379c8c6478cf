// Stand-ins for the engine's sprites and particle emitters, built only while the engine does
// not provide them yet: a sprite shows its first frame and an emitter shows nothing.
#include "engine/particles.hpp"
#include "engine/sprites.hpp"

namespace vesk::engine {

Sprite::Sprite(std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences))
{}
void Sprite::setSequence(const std::string&) {}
void Sprite::play()
{
    playing_ = true;
}
void Sprite::pause()
{
    playing_ = false;
}
int Sprite::frame() const
{
    return 1;
}
void Sprite::advance(double) {}
void Sprite::drawSelf(Canvas&, const Affine&, double) const {}

std::shared_ptr<Emitter> Emitter::fromDefinition(const nlohmann::json& definition, std::uint64_t)
{
    return definition.is_object() ? std::make_shared<Emitter>() : nullptr;
}
void Emitter::start() {}
void Emitter::stop() {}
bool Emitter::running() const
{
    return false;
}
void Emitter::setTexture(std::string) {}
void Emitter::setAbsolutePosition(bool) {}
std::size_t Emitter::liveParticles() const
{
    return 0;
}
void Emitter::advance(double) {}
const std::string* Emitter::picturePath() const
{
    return nullptr;
}
void Emitter::drawSelf(Canvas&, const Affine&, double) const {}

} // namespace vesk::engine
