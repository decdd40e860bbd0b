/*
 * Wraps a node class so that its life-cycle calls can be checked as an ordered list of strings,
 * kept in a vector owned by the caller that must outlive them.
 */
#pragma once

#include <string>
#include <vector>

// A node class that records "name.enter", "name.exit" and "name.cleanup" into a journal.
template <class Base>
class Journaled : public Base {
public:
    static Journaled* create(std::vector<std::string>* journal, const std::string& name)
    {
        auto* node = new Journaled();
        node->init();
        node->m_journal = journal;
        node->setName(name);
        node->autorelease();
        return node;
    }
    void onEnter() override
    {
        // Base enters the children first, so a child's entry precedes its parent's.
        Base::onEnter();
        m_journal->push_back(this->getName() + ".enter");
    }
    void onExit() override
    {
        m_journal->push_back(this->getName() + ".exit");
        Base::onExit();
    }
    void cleanup() override
    {
        m_journal->push_back(this->getName() + ".cleanup");
        Base::cleanup();
    }

private:
    std::vector<std::string>* m_journal = nullptr;
};
