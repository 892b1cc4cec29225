#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/handle.h"

namespace waystone {

class Director;
class ExposedReferenceResolver;
class PlayableBehaviour;
class PlayableGraph;

/// How a playable stands in an evaluation. `Held` is the whole graph halting, its director paused
/// or stopped, while the playable's clip still holds the playhead; `Paused` is its clip being left.
enum class PlayState { Paused, Playing, Held };

/// What a behaviour is told of one evaluation.
struct FrameInfo {
  /// The seconds by which the director moved on; 0 in an evaluation asked for outright.
  double deltaTime = 0;
  /// The playable's weight at the input it feeds; 1 for a mixer.
  float weight = 1;
  PlayState effectivePlayState = PlayState::Playing;
};

/// The state of one playable, which its graph keeps in place for its whole life.
struct PlayableNode {
  struct Input {
    int source = -1;
    float weight = 0;
  };
  // What every evaluation reads comes first, to share a cache line.
  std::shared_ptr<PlayableBehaviour> behaviour;
  double time = 0;
  PlayState state = PlayState::Paused;
  bool connected = false;
  double duration = 0;
  std::vector<Input> inputs;
};

/// Whether a graph still lives: shared by the graph and every playable made of it, and freed by
/// the last of them. Main thread only, so the count is a plain one, and a read of a playable in a
/// frame costs a load and a test that the compiler can lift out of a loop.
struct PlayableGraphLife {
  int holders = 1;
  bool alive = true;
};

/// A node of a graph: a value to copy freely, null by default. It goes null with its graph.
class Playable {
 public:
  Playable() = default;
  Playable(const Playable& other)
      : m_Graph(other.m_Graph), m_Node(other.m_Node), m_Life(other.m_Life), m_Index(other.m_Index) {
    Hold();
  }
  Playable(Playable&& other) noexcept
      : m_Graph(std::exchange(other.m_Graph, nullptr)),
        m_Node(std::exchange(other.m_Node, nullptr)),
        m_Life(std::exchange(other.m_Life, &s_NoGraph)),
        m_Index(std::exchange(other.m_Index, -1)) {}
  Playable& operator=(const Playable& other) {
    if (this != &other) *this = Playable(other);
    return *this;
  }
  Playable& operator=(Playable&& other) noexcept {
    if (this == &other) return *this;
    Release();
    m_Graph = std::exchange(other.m_Graph, nullptr);
    m_Node = std::exchange(other.m_Node, nullptr);
    m_Life = std::exchange(other.m_Life, &s_NoGraph);
    m_Index = std::exchange(other.m_Index, -1);
    return *this;
  }
  ~Playable() { Release(); }

  bool IsNull() const { return !m_Life->alive; }
  bool IsValid() const { return !IsNull(); }
  /// Throws when null.
  PlayableGraph& graph() const;
  PlayableBehaviour* behaviour() const { return Live().behaviour.get(); }
  template <class T>
  T* GetBehaviour() const {
    return dynamic_cast<T*>(behaviour());
  }

  int inputCount() const { return static_cast<int>(Live().inputs.size()); }
  /// A null playable for an input that nothing feeds, or one out of range.
  Playable GetInput(int index) const;
  float GetInputWeight(int index) const {
    const auto& inputs = Live().inputs;
    return index >= 0 && index < static_cast<int>(inputs.size()) ? inputs[index].weight : 0;
  }
  /// Whether a track's mixer or the playables that feed it reach this one.
  bool isConnected() const { return Live().connected; }

  /// Local seconds: a clip's playable counts from the clip's start.
  double time() const { return Live().time; }
  void set_time(double time) const { Live().time = time; }
  double duration() const { return Live().duration; }
  void set_duration(double duration) const { Live().duration = duration; }

  bool operator==(const Playable& other) const {
    return m_Graph == other.m_Graph && m_Index == other.m_Index;
  }

 private:
  friend class PlayableGraph;
  friend class TimelinePlayback;
  Playable(PlayableGraph& graph, int index);
  /// Throws when null.
  PlayableNode& Live() const {
    if (IsNull()) ThrowNull();
    return *m_Node;
  }
  [[noreturn]] static void ThrowNull();
  void Hold() const {
    if (m_Life != &s_NoGraph) ++m_Life->holders;
  }
  void Release() {
    if (m_Life != &s_NoGraph && --m_Life->holders == 0) delete m_Life;
    m_Life = &s_NoGraph;
  }

  /// What a null playable watches: a graph that is gone, so that telling null needs no test of
  /// its own. Never counted.
  static inline PlayableGraphLife s_NoGraph{.holders = 0, .alive = false};

  PlayableGraph* m_Graph = nullptr;
  PlayableNode* m_Node = nullptr;
  /// Only watches: copying a playable costs no more than a count. Set whenever `m_Node` is, and
  /// `s_NoGraph` while it is not.
  PlayableGraphLife* m_Life = &s_NoGraph;
  int m_Index = -1;
};

/// What a playable does: the behaviour of a clip, the mixer of a track. A clip's behaviour is a
/// fresh copy of its clip's template, so nothing here is shared between directors.
///
/// The calls, in order: OnPlayableCreate when it joins the graph; OnGraphStart when its director
/// starts; OnBehaviourPlay when its clip is entered or the graph resumes; ProcessFrame in each
/// evaluation while its clip holds the playhead (a mixer in every one, after the clips that feed
/// it); OnBehaviourPause when its clip is left or the graph halts; OnGraphStop and
/// OnPlayableDestroy when the graph goes.
/// A playable that no track reaches gets only the first and the last.
class PlayableBehaviour : public std::enable_shared_from_this<PlayableBehaviour> {
 public:
  PlayableBehaviour() = default;
  PlayableBehaviour(const PlayableBehaviour&) = default;
  PlayableBehaviour& operator=(const PlayableBehaviour&) = default;
  PlayableBehaviour(PlayableBehaviour&&) = default;
  PlayableBehaviour& operator=(PlayableBehaviour&&) = default;
  virtual ~PlayableBehaviour() = default;

  virtual void OnPlayableCreate(const Playable& /*playable*/) {}
  virtual void OnGraphStart(const Playable& /*playable*/) {}
  virtual void OnBehaviourPlay(const Playable& /*playable*/, const FrameInfo& /*info*/) {}
  virtual void OnBehaviourPause(const Playable& /*playable*/, const FrameInfo& /*info*/) {}
  /// `binding` is what the track's output is bound to, as the track's class wants it; it may be null.
  virtual void ProcessFrame(const Playable& /*playable*/, const FrameInfo& /*info*/, Object* /*binding*/) {}
  virtual void OnGraphStop(const Playable& /*playable*/) {}
  virtual void OnPlayableDestroy(const Playable& /*playable*/) {}
};

/// The playables that one director made from its timeline. The director owns it and destroys it
/// only between frames, so that a behaviour may pause, seek or stop its director from inside a call.
/// Playables may be added at any time, also from inside a call, and stay unconnected unless a
/// caller connects them. Main thread only.
class PlayableGraph : public std::enable_shared_from_this<PlayableGraph> {
 public:
  static std::shared_ptr<PlayableGraph> Create(Handle<Director> director, ExposedReferenceResolver* resolver);
  PlayableGraph(const PlayableGraph&) = delete;
  ~PlayableGraph();

  /// With `inputCount` empty inputs. Calls OnPlayableCreate.
  Playable AddPlayable(std::shared_ptr<PlayableBehaviour> behaviour, int inputCount = 0);
  /// A fresh copy of `original`.
  template <class T>
  Playable Add(const T& original, int inputCount = 0) {
    return AddPlayable(std::make_shared<T>(original), inputCount);
  }
  void Connect(const Playable& source, const Playable& destination, int input, float weight = 0);

  int playableCount() const { return static_cast<int>(m_Nodes.size()); }
  Playable GetPlayable(int index);
  /// The director that plays it; empty once that is destroyed.
  Handle<Director> director() const { return m_Director; }
  /// Where exposed references are looked up: the director's table; null once that is destroyed.
  ExposedReferenceResolver* resolver() const { return m_Director ? m_Resolver : nullptr; }

  // For the director.
  /// OnGraphStart for the connected playables.
  void Start();
  /// OnGraphStop for the connected playables, then OnPlayableDestroy for all, newest first. Once.
  void Destroy();
  /// Moves a playable to `state`, telling its behaviour when that changes.
  void SetState(int index, PlayState state, const FrameInfo& info);

 private:
  friend class Playable;
  friend class TimelinePlayback;
  using Input = PlayableNode::Input;
  using Node = PlayableNode;

  PlayableGraph(Handle<Director> director, ExposedReferenceResolver* resolver);
  void MarkConnected(int index);

  /// Released, and marked dead, when the graph goes.
  PlayableGraphLife* m_Life = new PlayableGraphLife;

  // A deque keeps the nodes in place while callbacks add more.
  std::deque<Node> m_Nodes;
  Handle<Director> m_Director;
  ExposedReferenceResolver* m_Resolver;
  bool m_Started = false;
  bool m_Destroyed = false;
};

}  // namespace waystone
