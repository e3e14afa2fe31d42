/*
 * Turns a parsed XML document into an AnimatorController, or into one error message that names the
 * place at fault. ReadController makes a Reader for the document, and its Read takes all
 * parameters before the layers, because conditions are stored as parameter indexes. Within a layer
 * the states come before the default state and the transitions, which are stored as state indexes.
 * A step that fails records its message through Fail and returns false, and the callers pass that
 * up, so a partly read controller is never returned.
 */
#include "engine/anim/ControllerReader.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/object/FieldTraits.h"

namespace eng {

namespace {

using ParameterType = AnimatorControllerParameterType;

// Serves one document: the error is never cleared, so a second Read after a failure would keep the
// old message. The Read... methods fill an object owned by the caller, which adds it to its parent
// only after they return true.
class Reader {
public:
    explicit Reader(std::string sourceName) : source(std::move(sourceName)) {}

    std::shared_ptr<AnimatorController> Read(const pugi::xml_document& document);
    // Empty until something fails; whenever Read returns null, this holds the reason.
    std::string error;

private:
    // Returns false so that a caller can report and leave in one statement. Only the first message
    // is kept. With the source "Card.controller" and the place "layer 'Base'", a repeated name
    // gives "Card.controller: layer 'Base': the name is used twice"; an empty place is left out
    // together with its colon.
    bool Fail(const std::string& where, const std::string& message) {
        if (error.empty()) error = source + ": " + (where.empty() ? "" : where + ": ") + message;
        return false;
    }

    bool CheckNode(const pugi::xml_node& node, const std::string& where, std::initializer_list<std::string_view> attributes,
                   std::initializer_list<std::string_view> children);
    bool RequireText(const pugi::xml_node& node, const char* attribute, const std::string& where, std::string& out);
    bool ReadFloat(const pugi::xml_node& node, const char* attribute, const std::string& where, float& out);
    bool ReadInt(const pugi::xml_node& node, const char* attribute, const std::string& where, int& out);
    bool ReadBool(const pugi::xml_node& node, const char* attribute, const std::string& where, bool& out);

    bool ReadParameter(const pugi::xml_node& node, AnimatorController& controller);
    bool ReadLayer(const pugi::xml_node& node, AnimatorController& controller);
    bool ReadState(const pugi::xml_node& node, const std::string& layerName, AnimatorStateDef& state);
    bool ReadEvent(const pugi::xml_node& node, const AnimatorStateDef& state, AnimationEvent& event);
    bool ReadCurve(const pugi::xml_node& node, const std::string& where, PropertyCurve& curve);
    bool ReadTransition(const pugi::xml_node& node, const std::string& where, bool fromAnyState,
                        const AnimatorController& controller, const AnimatorLayerDef& layer,
                        AnimatorTransition& transition);
    bool ReadCondition(const pugi::xml_node& node, const std::string& where, const AnimatorController& controller,
                       AnimatorCondition& condition);

    std::string source;
};

// Accepts only the listed attributes and child elements. The optional readers treat a missing
// attribute as normal, so without this check a misspelt "lenght" would go unnoticed and the state
// would keep its default length of 1.
bool Reader::CheckNode(const pugi::xml_node& node, const std::string& where,
                       std::initializer_list<std::string_view> attributes,
                       std::initializer_list<std::string_view> children) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        bool known = false;
        for (std::string_view name : attributes) known = known || name == attribute.name();
        if (!known) {
            return Fail(where, "unknown attribute '" + std::string(attribute.name()) + "' on <" + node.name() + ">");
        }
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_comment) continue;
        if (child.type() != pugi::node_element) {
            // Blank text, such as the line breaks and indentation between elements, is let
            // through; other text is an error.
            if (std::string_view(detail::Trimmed(child.value())).empty()) continue;
            return Fail(where, "unexpected text inside <" + std::string(node.name()) + ">");
        }
        bool known = false;
        for (std::string_view name : children) known = known || name == child.name();
        if (!known) return Fail(where, "unknown element <" + std::string(child.name()) + "> in <" + node.name() + ">");
    }
    return true;
}

// A missing attribute and an empty one fail alike. The text is stored as written, without
// trimming, so a name with a leading space differs from the same name without it.
bool Reader::RequireText(const pugi::xml_node& node, const char* attribute, const std::string& where,
                         std::string& out) {
    const pugi::xml_attribute found = node.attribute(attribute);
    if (!found || std::string_view(found.value()).empty()) {
        return Fail(where, "<" + std::string(node.name()) + "> needs a non-empty '" + attribute + "'");
    }
    out = found.value();
    return true;
}

bool Reader::ReadFloat(const pugi::xml_node& node, const char* attribute, const std::string& where, float& out) {
    const pugi::xml_attribute found = node.attribute(attribute);
    // An absent attribute is a success that leaves `out` alone, so the caller's initial value is
    // the default: 1 for a state's length and speed, 1 for an exit time. Where the attribute is
    // required, the caller must test for it itself.
    if (!found) return true;
    // Infinity and NaN are refused here because later range checks would miss NaN: a test such as
    // `length <= 0` is false for it.
    if (!detail::ParseNumber(found.value(), out) || !std::isfinite(out)) {
        return Fail(where, "'" + std::string(attribute) + "' is '" + found.value() + "', not a number");
    }
    return true;
}

bool Reader::ReadInt(const pugi::xml_node& node, const char* attribute, const std::string& where, int& out) {
    const pugi::xml_attribute found = node.attribute(attribute);
    // Same rule as ReadFloat: when the attribute is absent, the value the caller put in `out`
    // stands.
    if (!found) return true;
    if (!detail::ParseNumber(found.value(), out)) {
        return Fail(where, "'" + std::string(attribute) + "' is '" + found.value() + "', not a whole number");
    }
    return true;
}

bool Reader::ReadBool(const pugi::xml_node& node, const char* attribute, const std::string& where, bool& out) {
    const pugi::xml_attribute found = node.attribute(attribute);
    if (!found) return true;
    // Spaces around the word are ignored but case counts, so " true " is accepted and "True" is an
    // error.
    const std::string_view text = detail::Trimmed(found.value());
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        return Fail(where, "'" + std::string(attribute) + "' is '" + found.value() + "', not true or false");
    }
    return true;
}

std::shared_ptr<AnimatorController> Reader::Read(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    // An empty document ends here too, since pugixml then gives a null node whose name is empty.
    if (std::string_view(root.name()) != "controller") {
        Fail("", "the top element must be <controller>");
        return nullptr;
    }
    if (!CheckNode(root, "", {}, {"parameter", "layer"})) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    controller->source = source;
    for (pugi::xml_node node = root.child("parameter"); node; node = node.next_sibling("parameter")) {
        if (!ReadParameter(node, *controller)) return nullptr;
    }
    for (pugi::xml_node node = root.child("layer"); node; node = node.next_sibling("layer")) {
        if (!ReadLayer(node, *controller)) return nullptr;
    }
    if (controller->layers.empty()) {
        Fail("", "a controller needs at least one <layer>");
        return nullptr;
    }
    return controller;
}

// The name is read before the attributes are checked so that every later message can say which
// parameter it is about.
bool Reader::ReadParameter(const pugi::xml_node& node, AnimatorController& controller) {
    AnimatorControllerParameter parameter;
    if (!RequireText(node, "name", "", parameter.name)) return false;
    const std::string where = "parameter '" + parameter.name + "'";
    if (!CheckNode(node, where, {"name", "type", "default"}, {})) return false;
    // FindParameter answers the first match, so a second parameter of the same name could never be
    // reached by name.
    if (controller.FindParameter(parameter.name) >= 0) return Fail(where, "the name is used twice");
    std::string type;
    if (!RequireText(node, "type", where, type)) return false;
    if (type == "trigger") {
        parameter.type = ParameterType::Trigger;
        // Refused whatever its value, even "false": AnimatorParameters::Reset starts every trigger
        // cleared and would ignore it.
        if (node.attribute("default")) return Fail(where, "a trigger has no default");
    } else if (type == "bool") {
        parameter.type = ParameterType::Bool;
        bool value = false;
        if (!ReadBool(node, "default", where, value)) return false;
        // Every kind shares one float field for its default: true becomes 1 here and an int of 3
        // becomes 3.0 below. AnimatorParameters::Reset turns them back by the parameter's type.
        parameter.defaultValue = value ? 1.0f : 0.0f;
    } else if (type == "int") {
        parameter.type = ParameterType::Int;
        int value = 0;
        if (!ReadInt(node, "default", where, value)) return false;
        parameter.defaultValue = static_cast<float>(value);
    } else if (type == "float") {
        parameter.type = ParameterType::Float;
        if (!ReadFloat(node, "default", where, parameter.defaultValue)) return false;
    } else {
        return Fail(where, "type '" + type + "' is not trigger, bool, int or float");
    }
    controller.parameters.push_back(std::move(parameter));
    return true;
}

// Works in passes over the same element: the states with their own content, the default state,
// each state's transitions, then the any-state transitions. The later passes look states up by
// name and so need the complete list.
bool Reader::ReadLayer(const pugi::xml_node& node, AnimatorController& controller) {
    AnimatorLayerDef layer;
    if (!RequireText(node, "name", "", layer.name)) return false;
    const std::string where = "layer '" + layer.name + "'";
    if (!CheckNode(node, where, {"name", "default"}, {"state", "anyState"})) return false;
    for (const AnimatorLayerDef& other : controller.layers) {
        if (other.name == layer.name) return Fail(where, "the name is used twice");
    }
    // States first, so transitions may lead to states written after them.
    for (pugi::xml_node stateNode = node.child("state"); stateNode; stateNode = stateNode.next_sibling("state")) {
        AnimatorStateDef state;
        if (!ReadState(stateNode, layer.name, state)) return false;
        for (const AnimatorStateDef& other : layer.states) {
            // Short names are compared. Since each full path is the layer's name plus the short
            // name, full paths are then unique within the layer as well.
            if (other.name == state.name) return Fail(where, "the state name '" + state.name + "' is used twice");
        }
        layer.states.push_back(std::move(state));
    }
    if (layer.states.empty()) return Fail(where, "a layer needs at least one <state>");
    // Either the short name or the full path will do. Without the attribute the index stays 0, the
    // first state written.
    if (const pugi::xml_attribute defaultState = node.attribute("default")) {
        const int found = layer.FindState(defaultState.value());
        if (found < 0) return Fail(where, "the default state '" + std::string(defaultState.value()) + "' is not a state of the layer");
        layer.defaultState = static_cast<std::size_t>(found);
    }
    std::size_t stateIndex = 0;
    for (pugi::xml_node stateNode = node.child("state"); stateNode; stateNode = stateNode.next_sibling("state")) {
        // The first pass added exactly one entry for each <state> in file order, so counting the
        // elements again finds the matching entry. The list no longer grows here, so the reference
        // stays valid while the transitions are added.
        AnimatorStateDef& state = layer.states[stateIndex++];
        for (pugi::xml_node transitionNode = stateNode.child("transition"); transitionNode;
             transitionNode = transitionNode.next_sibling("transition")) {
            AnimatorTransition transition;
            if (!ReadTransition(transitionNode, "state '" + state.fullPath + "'", false, controller, layer, transition)) {
                return false;
            }
            state.transitions.push_back(std::move(transition));
        }
    }
    std::size_t anyStates = 0;
    for (pugi::xml_node anyNode = node.child("anyState"); anyNode; anyNode = anyNode.next_sibling("anyState")) {
        const std::string anyWhere = where + ", any state";
        // The counter goes up before the test, so the first <anyState> passes with 1 and a second
        // one fails with 2.
        if (++anyStates > 1) return Fail(where, "a layer has at most one <anyState>");
        if (!CheckNode(anyNode, anyWhere, {}, {"transition"})) return false;
        for (pugi::xml_node transitionNode = anyNode.child("transition"); transitionNode;
             transitionNode = transitionNode.next_sibling("transition")) {
            AnimatorTransition transition;
            if (!ReadTransition(transitionNode, anyWhere, true, controller, layer, transition)) return false;
            layer.anyStateTransitions.push_back(std::move(transition));
        }
    }
    // The layer is added only once it is complete, which also means the duplicate check above
    // compares it with earlier layers and never with itself.
    controller.layers.push_back(std::move(layer));
    return true;
}

// Reads everything in a state but its transitions: <transition> is accepted as a child here and
// left for ReadLayer, which reads it when all states of the layer are known.
bool Reader::ReadState(const pugi::xml_node& node, const std::string& layerName, AnimatorStateDef& state) {
    if (!RequireText(node, "name", "layer '" + layerName + "'", state.name)) return false;
    // Set before anything else is read, because the messages here and in ReadEvent name the state
    // by its full path.
    state.fullPath = layerName + "." + state.name;
    const std::string where = "state '" + state.fullPath + "'";
    if (!CheckNode(node, where, {"name", "length", "loop", "speed"}, {"behaviour", "event", "curve", "transition"})) {
        return false;
    }
    if (!ReadFloat(node, "length", where, state.length) || !ReadBool(node, "loop", where, state.loop) ||
        !ReadFloat(node, "speed", where, state.speed)) {
        return false;
    }
    // Tested before the events are read, since ReadEvent measures their times against this length.
    // A speed of 0 is allowed, unlike a length of 0.
    if (state.length <= 0.0f) return Fail(where, "the length must be above 0 seconds");
    if (state.speed < 0.0f) return Fail(where, "the speed must not be negative");
    for (pugi::xml_node child = node.child("behaviour"); child; child = child.next_sibling("behaviour")) {
        if (!CheckNode(child, where, {"type"}, {})) return false;
        std::string type;
        if (!RequireText(child, "type", where, type)) return false;
        // Only the type name is stored; whether a behaviour is registered under it is not checked
        // here.
        state.behaviours.push_back(std::move(type));
    }
    for (pugi::xml_node child = node.child("event"); child; child = child.next_sibling("event")) {
        AnimationEvent event;
        if (!ReadEvent(child, state, event)) return false;
        // Equal times are allowed and keep their file order: 0.2, 0.2, 0.5 is accepted, while 0.5
        // followed by 0.2 is an error. AnimatorStateDef promises this order to whoever plays the
        // events.
        if (!state.events.empty() && event.time < state.events.back().time) {
            return Fail(where, "events must be written in increasing time");
        }
        state.events.push_back(std::move(event));
    }
    for (pugi::xml_node child = node.child("curve"); child; child = child.next_sibling("curve")) {
        PropertyCurve curve;
        if (!ReadCurve(child, where, curve)) return false;
        state.curves.push_back(std::move(curve));
    }
    return true;
}

bool Reader::ReadEvent(const pugi::xml_node& node, const AnimatorStateDef& state, AnimationEvent& event) {
    const std::string where = "state '" + state.fullPath + "'";
    if (!CheckNode(node, where, {"time", "method", "int", "float", "string"}, {})) return false;
    if (!RequireText(node, "method", where, event.method)) return false;
    // ReadFloat would take a missing time as 0 and place the event at the start of the state, so
    // its presence is tested first.
    if (!node.attribute("time")) return Fail(where, "the event '" + event.method + "' needs a 'time'");
    if (!ReadFloat(node, "time", where, event.time) || !ReadInt(node, "int", where, event.intParameter) ||
        !ReadFloat(node, "float", where, event.floatParameter)) {
        return false;
    }
    // pugixml answers an empty text for a missing attribute, which is the default for the string
    // argument.
    event.stringParameter = node.attribute("string").value();
    // Both ends are included: in a state of length 2, events at 0 and at 2 are accepted and one at
    // 2.1 is refused. The times are compared with the length itself; the speed plays no part.
    if (event.time < 0.0f || event.time > state.length) {
        return Fail(where, "the event '" + event.method + "' lies outside the state's length");
    }
    return true;
}

bool Reader::ReadCurve(const pugi::xml_node& node, const std::string& stateWhere, PropertyCurve& curve) {
    if (!CheckNode(node, stateWhere, {"path", "component", "property", "kind"}, {"key"})) return false;
    if (!RequireText(node, "property", stateWhere, curve.property)) return false;
    // Path and component are optional and stay empty when not given; only the property is
    // required.
    curve.path = node.attribute("path").value();
    curve.component = node.attribute("component").value();
    const std::string where = stateWhere + ", curve '" + curve.property + "'";
    // An absent kind means float, but a kind that is present and empty is an error. The view
    // points into the document's own text, which outlives this call.
    const std::string_view kind = node.attribute("kind") ? node.attribute("kind").value() : "float";
    if (kind == "float") {
        curve.kind = PropertyKind::Float;
    } else if (kind == "vector") {
        curve.kind = PropertyKind::Vector;
    } else if (kind == "color") {
        curve.kind = PropertyKind::Color;
    } else {
        return Fail(where, "kind '" + std::string(kind) + "' is not float, vector or color");
    }
    if (curve.IsActiveFlag() && curve.kind != PropertyKind::Float) return Fail(where, "the active flag is a float curve");
    for (pugi::xml_node key = node.child("key"); key; key = key.next_sibling("key")) {
        if (!CheckNode(key, where, {"time", "value"}, {})) return false;
        CurveKey read;
        // Both are tested for presence because ReadFloat would let a missing time pass as 0.
        if (!key.attribute("time") || !key.attribute("value")) return Fail(where, "a <key> needs a 'time' and a 'value'");
        if (!ReadFloat(key, "time", where, read.time)) return false;
        if (read.time < 0.0f) return Fail(where, "key times must not be negative");
        // Two keys may share a time, but none may lie before the one written ahead of it.
        if (!curve.keys.empty() && read.time < curve.keys.back().time) {
            return Fail(where, "keys must be written in increasing time");
        }
        const std::string_view text = key.attribute("value").value();
        // The last value starts at 1 for colours written without alpha: "1 0 0" is read as 1, 0, 0
        // with alpha 1. Floats and vectors do not use it.
        float values[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        switch (curve.kind) {
            case PropertyKind::Float:
                if (!detail::ParseFloats(text, values, 1, 1)) return Fail(where, "'" + std::string(text) + "' is not a number");
                read.value = values[0];
                break;
            case PropertyKind::Vector:
                if (!detail::ParseFloats(text, values, 3, 3)) return Fail(where, "'" + std::string(text) + "' is not 3 numbers");
                read.value = glm::vec3(values[0], values[1], values[2]);
                break;
            case PropertyKind::Color:
                if (!detail::ParseFloats(text, values, 3, 4)) {
                    return Fail(where, "'" + std::string(text) + "' is not a colour (r g b or r g b a)");
                }
                read.value = Color{values[0], values[1], values[2], values[3]};
                break;
        }
        curve.keys.push_back(std::move(read));
    }
    // Whoever samples the curve can therefore count on a first and a last key, which are the same
    // one when there is a single key.
    if (curve.keys.empty()) return Fail(where, "a curve needs at least one <key>");
    return true;
}

// Needs the layer's complete state list and the controller's complete parameter list, since both
// kinds of name are turned into indexes here.
bool Reader::ReadTransition(const pugi::xml_node& node, const std::string& stateWhere, bool fromAnyState,
                            const AnimatorController& controller, const AnimatorLayerDef& layer,
                            AnimatorTransition& transition) {
    std::string to;
    if (!RequireText(node, "to", stateWhere, to)) return false;
    const std::string where = stateWhere + ", transition to '" + to + "'";
    if (fromAnyState) {
        // Only any-state transitions may carry canTransitionToSelf. On an ordinary one it is
        // reported as unknown, so the ReadBool further down finds nothing there and leaves the
        // flag false.
        if (!CheckNode(node, where, {"to", "exitTime", "canTransitionToSelf"}, {"condition"})) return false;
    } else if (!CheckNode(node, where, {"to", "exitTime"}, {"condition"})) {
        return false;
    }
    // The search covers this layer alone, so a transition cannot lead into another layer.
    const int destination = layer.FindState(to);
    if (destination < 0) return Fail(where, "'" + to + "' is not a state of the layer");
    transition.destination = static_cast<std::size_t>(destination);
    // Presence is recorded apart from the value because the default is also 1: exitTime="1" asks
    // to wait for the end of the first play, while no attribute means no waiting. Values above 1
    // are accepted, such as 2.5 for halfway through the third play.
    transition.hasExitTime = static_cast<bool>(node.attribute("exitTime"));
    if (!ReadFloat(node, "exitTime", where, transition.exitTime)) return false;
    if (transition.exitTime < 0.0f) return Fail(where, "the exit time must not be negative");
    if (!ReadBool(node, "canTransitionToSelf", where, transition.canTransitionToSelf)) return false;
    for (pugi::xml_node child = node.child("condition"); child; child = child.next_sibling("condition")) {
        AnimatorCondition condition;
        if (!ReadCondition(child, where, controller, condition)) return false;
        transition.conditions.push_back(condition);
    }
    // AnimatorParameters::Holds is true for an empty condition list, so with no exit time either,
    // nothing would hold the transition back.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        return Fail(where, "a transition needs a condition or an exit time");
    }
    return true;
}

bool Reader::ReadCondition(const pugi::xml_node& node, const std::string& where, const AnimatorController& controller,
                           AnimatorCondition& condition) {
    if (!CheckNode(node, where, {"parameter", "mode", "threshold"}, {})) return false;
    std::string name;
    std::string mode;
    if (!RequireText(node, "parameter", where, name) || !RequireText(node, "mode", where, mode)) return false;
    const int parameter = controller.FindParameter(name);
    if (parameter < 0) return Fail(where, "the condition names the unknown parameter '" + name + "'");
    condition.parameter = static_cast<std::size_t>(parameter);
    const ParameterType type = controller.parameters[condition.parameter].type;
    // Each mode below settles which parameter types it fits and whether it compares with a
    // threshold; both are then enforced once for all modes. AnimatorParameters::Holds relies on
    // this, as it picks the field to read without checking the fit.
    bool allowed = false;
    bool needsThreshold = false;
    if (mode == "if") {
        condition.mode = AnimatorConditionMode::If;
        allowed = type == ParameterType::Bool || type == ParameterType::Trigger;
    } else if (mode == "ifNot") {
        condition.mode = AnimatorConditionMode::IfNot;
        // A trigger can be tested for being set but not for being unset, so ifNot takes bools
        // only.
        allowed = type == ParameterType::Bool;
    } else if (mode == "greater" || mode == "less") {
        condition.mode = mode == "greater" ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
        allowed = type == ParameterType::Int || type == ParameterType::Float;
        needsThreshold = true;
    } else if (mode == "equals" || mode == "notEqual") {
        condition.mode = mode == "equals" ? AnimatorConditionMode::Equals : AnimatorConditionMode::NotEqual;
        // Exact comparison is kept to whole numbers; a float parameter has only greater and less.
        allowed = type == ParameterType::Int;
        needsThreshold = true;
    } else {
        return Fail(where, "mode '" + mode + "' is not if, ifNot, greater, less, equals or notEqual");
    }
    if (!allowed) return Fail(where, "mode '" + mode + "' does not apply to the parameter '" + name + "'");
    // Differs in both wrong cases: a threshold that is needed but missing, and one given to if or
    // ifNot, which would ignore it.
    if (needsThreshold != static_cast<bool>(node.attribute("threshold"))) {
        return Fail(where, needsThreshold ? "mode '" + mode + "' needs a 'threshold'"
                                          : "mode '" + mode + "' takes no 'threshold'");
    }
    // The threshold of an int parameter is parsed as a whole number. For bools and triggers no
    // threshold can be present by now, so the ReadFloat branch leaves it at 0.
    if (type == ParameterType::Int) {
        int whole = 0;
        if (!ReadInt(node, "threshold", where, whole)) return false;
        condition.threshold = static_cast<float>(whole);
    } else if (!ReadFloat(node, "threshold", where, condition.threshold)) {
        return false;
    }
    return true;
}

}  // namespace

Outcome<std::shared_ptr<AnimatorController>> ReadController(const pugi::xml_document& document, std::string source) {
    Reader reader(std::move(source));
    auto controller = reader.Read(document);
    // Every path on which Read returns null has gone through Fail, so the message moved out here
    // is not empty.
    if (!controller) return Outcome<std::shared_ptr<AnimatorController>>::Failure(std::move(reader.error));
    return Outcome<std::shared_ptr<AnimatorController>>::Success(std::move(controller));
}

}  // namespace eng
