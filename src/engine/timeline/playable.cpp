/*
 * Keeps the nodes of a playable graph and calls their behaviours in a fixed order. AddPlayable
 * creates a node, Connect links it, and callbacks for start, stop, play and pause go only to nodes
 * marked connected. Playable is a light handle of graph, node and index, sharing a small life
 * record with the graph so that it can outlast it. Destroy pauses the nodes, then stops them, then
 * tells them they are destroyed.
 */
#include "engine/timeline/playable.h"

#include "engine/base/checked.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace waystone {

Playable::Playable(PlayableGraph& graph, int index)
    : m_Graph(&graph), m_Node(&graph.m_Nodes[index]), m_Life(graph.m_Life), m_Index(index) {
  Hold();
}

void Playable::ThrowNull() { throw Error("the playable is null, or its graph is gone"); }

PlayableGraph& Playable::graph() const {
  Live();
  return *m_Graph;
}

Playable Playable::GetInput(int index) const {
  const auto& inputs = Live().inputs;
  // An empty handle stands for both an index out of range and an input with nothing connected.
  if (index < 0 || index >= static_cast<int>(inputs.size()) || inputs[index].source < 0) return {};
  return {*m_Graph, inputs[index].source};
}

std::shared_ptr<PlayableGraph> PlayableGraph::Create(Handle<Director> director,
                                                     ExposedReferenceResolver* resolver) {
  return std::shared_ptr<PlayableGraph>(new PlayableGraph(std::move(director), resolver));
}

PlayableGraph::PlayableGraph(Handle<Director> director, ExposedReferenceResolver* resolver)
    : m_Director(std::move(director)), m_Resolver(resolver) {}

PlayableGraph::~PlayableGraph() {
  m_Life->alive = false;
  // The graph counts as one holder among its handles, so whichever lets go last frees the record.
  if (--m_Life->holders == 0) delete m_Life;
}

Playable PlayableGraph::AddPlayable(std::shared_ptr<PlayableBehaviour> behaviour, int inputCount) {
  if (m_Destroyed) throw Error("a playable cannot join a graph that is gone");
  if (inputCount < 0) throw Error("a playable cannot have {0} inputs", inputCount);
  // A plain behaviour stands in for null, so later calls need no check.
  if (!behaviour) behaviour = std::make_shared<PlayableBehaviour>();
  const int index = playableCount();
  m_Nodes.push_back({.behaviour = std::move(behaviour), .inputs = std::vector<Input>(inputCount)});
  const Playable playable(*this, index);
  m_Nodes[index].behaviour->OnPlayableCreate(playable);
  return playable;
}

void PlayableGraph::Connect(const Playable& source, const Playable& destination, int input, float weight) {
  if (source.m_Graph != this || destination.m_Graph != this || source.IsNull())
    throw Error("only playables of one graph can be connected");
  Node& node = m_Nodes[destination.m_Index];
  Input& slot = At(node.inputs, input);
  slot = {source.m_Index, weight};
  // Under a destination that is not yet connected, the source waits until MarkConnected comes down
  // through it.
  if (node.connected) MarkConnected(source.m_Index);
}

Playable PlayableGraph::GetPlayable(int index) {
  if (index < 0 || index >= playableCount()) return {};
  return {*this, index};
}

void PlayableGraph::MarkConnected(int index) {
  Node& node = m_Nodes[index];
  // Stopping at a marked node keeps shared inputs from being walked twice and ends the recursion
  // if inputs form a loop.
  if (std::exchange(node.connected, true)) return;
  for (const Input& input : node.inputs) {
    if (input.source >= 0) MarkConnected(input.source);
  }
}

void PlayableGraph::Start() {
  if (std::exchange(m_Started, true)) return;
  for (int i = 0; i < playableCount(); ++i) {
    if (m_Nodes[i].connected) Guarded([&] { m_Nodes[i].behaviour->OnGraphStart({*this, i}); });
  }
}

void PlayableGraph::Destroy() {
  // Set before the callbacks, so a nested Destroy returns at once and AddPlayable throws.
  if (std::exchange(m_Destroyed, true)) return;
  const FrameInfo halted{.effectivePlayState = PlayState::Held};
  for (int i = 0; i < playableCount(); ++i) SetState(i, PlayState::Paused, halted);
  if (m_Started) {
    for (int i = 0; i < playableCount(); ++i) {
      if (m_Nodes[i].connected) Guarded([&] { m_Nodes[i].behaviour->OnGraphStop({*this, i}); });
    }
  }
  // Runs in reverse order of creation and includes nodes that were never connected, as they had
  // OnPlayableCreate too.
  for (int i = playableCount() - 1; i >= 0; --i)
    Guarded([&] { m_Nodes[i].behaviour->OnPlayableDestroy({*this, i}); });
}

void PlayableGraph::SetState(int index, PlayState state, const FrameInfo& info) {
  Node& node = m_Nodes[index];
  // Playing to Held calls OnBehaviourPause; a later Held to Paused only stores the state.
  const PlayState was = std::exchange(node.state, state);
  // Between paused and held there is nothing to tell.
  if (!node.connected || (was == PlayState::Playing) == (state == PlayState::Playing)) return;
  const Playable playable(*this, index);
  if (state == PlayState::Playing) {
    Guarded([&] { node.behaviour->OnBehaviourPlay(playable, info); });
  } else {
    Guarded([&] { node.behaviour->OnBehaviourPause(playable, info); });
  }
}

}  // namespace waystone
