#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/anim/AnimatorController.h"

// Controller files: assets/<path>.controller, loaded as resources by path
// ("Animations/Card" reads assets/Animations/Card.controller). The format:
//
//   <controller>
//     <parameter name="Show" type="trigger"/>
//     <parameter name="Full" type="bool" default="true"/>     bool: true/false/1/0
//     <parameter name="Count" type="int" default="2"/>
//     <parameter name="Weight" type="float" default="0.5"/>
//     <layer name="Base Layer" default="Idle">                default: the first state
//       <state name="Idle" length="1" loop="true" speed="1">  defaults 1, false, 1
//         <behaviour type="RegisteredBehaviourName"/>
//         <event time="0.4" method="StartEmitting" string="2;1.5"/>   also int="", float=""
//         <curve path="Panel" component="CanvasGroup" property="alpha" kind="float">
//           <key time="0" value="0"/>                         kind: float, vector, color
//           <key time="1" value="1"/>
//         </curve>
//         <curve path="Panel" property="active"><key time="0" value="1"/></curve>
//         <transition to="Show" exitTime="0.9">               exitTime: optional
//           <condition parameter="Show" mode="if"/>
//           <condition parameter="Count" mode="greater" threshold="2"/>
//         </transition>
//       </state>
//       <anyState>
//         <transition to="Hide" canTransitionToSelf="false">...</transition>
//       </anyState>
//     </layer>
//   </controller>
//
// Times are seconds into the state (state speed 1), except exitTime, which is
// normalised (1 is the end of the first play). Condition modes: "if" and
// "ifNot" for bools, "if" for triggers, "greater" and "less" for ints and
// floats, "equals" and "notEqual" for ints. A transition needs a condition, an
// exit time, or both. Names are compared exactly; a state is known by its name
// or its full path "<layer>.<state>".
//
// The reader is strict: an unknown element or attribute, a value that does
// not convert, a duplicate name or a reference to a missing state or parameter
// fails the whole file with a message naming the place, so a mistake in a
// controller never plays half a state machine.
namespace eng {

Outcome<std::shared_ptr<AnimatorController>> ReadController(const pugi::xml_document& document, std::string source);

}  // namespace eng
