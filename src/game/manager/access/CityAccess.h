#pragma once
// What the network channel needs of the city screen's module: whether the
// scene entry has run since the module was made. From then on a send queue
// that piles up while sending is paused closes the connection.
namespace game {

class CityAccess {
public:
    virtual ~CityAccess() = default;
    virtual bool isEnterScene() const = 0;
};

}  // namespace game
