#pragma once
// Which director's touch dispatcher a node's listeners belong to when more
// than one director lives in the process (two clients side by side in one
// test): the director running the scene at the root of the node's tree,
// whichever director is newest. A node out of any running scene falls back
// to Director::current(). Removal goes to every live director, since a node
// that has left its scene (or a scene being ended) can no longer say which
// director holds its listeners; a dispatcher ignores listeners it does not
// hold. Main thread only.

namespace engine {

class Director;
class EventListener;
class Node;

Director* directorOf(const Node& node);
void removeTouchListenerEverywhere(EventListener* listener);
void removeTouchListenersEverywhere(const Node* node);

}  // namespace engine
