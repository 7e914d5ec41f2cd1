#pragma once
// The base of the simulation's model proxies: each is made by the registry
// at launch, holds one part of the model and reaches the others, the design
// tables and the two clocks through the registry.
namespace server {

class GameProxy;

class BasicProxy {
public:
    explicit BasicProxy(GameProxy& gameProxy) : _gameProxy(gameProxy) {}
    virtual ~BasicProxy() = default;
    BasicProxy(const BasicProxy&) = delete;
    BasicProxy& operator=(const BasicProxy&) = delete;

    GameProxy& gameProxy() const { return _gameProxy; }

private:
    GameProxy& _gameProxy;
};

}  // namespace server
