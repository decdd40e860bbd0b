/*
 * Keeps pop-up nodes in a reference-counted array until they can be added to a parent. popOne and
 * popAll both ask the virtual getParentNode for the target and hand the node to popMsg, so a
 * derived queue changes the destination by overriding one method. They differ on failure: popOne
 * keeps a node it could not show, while popAll drops it.
 */
#include "framework/app/ZRN_MsgQueue.h"

#include "scene/Director.h"
#include "scene/Scene.h"

ZRN_MsgQueue::ZRN_MsgQueue()
    : m_pMessages(engine::RefArray::createWithCapacity(1))
{
}

ZRN_MsgQueue::~ZRN_MsgQueue() = default;

bool ZRN_MsgQueue::popOne()
{
    if (m_pMessages->count() == 0)
        return false;
    auto* node = static_cast<engine::Node*>(m_pMessages->objectAtIndex(0));
    if (!popMsg(node, getParentNode()))
        return false;
    // Removed after the parent has added the node, so the queue's reference keeps it alive during
    // the handover.
    m_pMessages->removeObjectAtIndex(0);
    return true;
}

bool ZRN_MsgQueue::popAll()
{
    if (m_pMessages->count() == 0)
        return false;
    engine::Node* parent = getParentNode();
    // The queue is emptied first: a node shown may queue another pop-up while it enters.
    const engine::RefPtr<engine::RefArray> messages = m_pMessages;
    // The local reference keeps the old array alive for the loop below, while new pushes go to
    // this fresh one.
    m_pMessages = engine::RefArray::createWithCapacity(1);
    for (engine::Ref* object : *messages)
        popMsg(static_cast<engine::Node*>(object), parent);
    return true;
}

bool ZRN_MsgQueue::popMsg(engine::Node* node, engine::Node* parent)
{
    if (!node || !parent)
        return false;
    parent->addChild(node);
    return true;
}

engine::Node* ZRN_MsgQueue::getParentNode()
{
    return engine::Director::getInstance()->getRunningScene();
}

void ZRN_MsgQueue::pushMsg(engine::Node* node)
{
    if (node)
        m_pMessages->addObject(node);
}

void ZRN_MsgQueue::insertMsg(engine::Node* node, std::size_t index)
{
    if (node)
        m_pMessages->insertObject(node, index);
}

void ZRN_MsgQueue::removeAllMessage()
{
    m_pMessages->removeAllObjects();
}
