#pragma once

#include <string>

namespace jyr::model {

// The traveller characteristics that cards and missions refer to by id; their
// displayed names are their localised "Name" texts.

class Category {
public:
    std::string id;
};

class LengthOfStay {
public:
    std::string id;
};

class Profil {
public:
    std::string id;
};

class AppetenceToTravel {
public:
    std::string id;
};

}  // namespace jyr::model
